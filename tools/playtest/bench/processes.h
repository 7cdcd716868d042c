#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

namespace Playtest {

/// A fresh folder for a save, removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

/// In megabytes of resident memory.
struct MemoryUse {
  float Now;
  float Peak;
};

MemoryUse OwnMemory();

struct Launch {
  float Milliseconds;
  MemoryUse Memory;
};

/// Runs a program that lies beside this one up to its first frame, with no display and no sound card.
Launch LaunchProgram(const std::string& name, const TemporaryFolder& userData);

/// Does the work in a copy of this process and returns its bytes, or throws what it threw.
std::string BytesFromCopy(const std::function<std::string()>& work);

template <class Work, class Result = std::invoke_result_t<Work>>
requires std::is_trivially_copyable_v<Result> Result InOwnProcess(Work work) {
  const std::string bytes = BytesFromCopy([&] {
    const Result result = work();
    return std::string(reinterpret_cast<const char*>(&result), sizeof result);
  });
  Result result;
  std::memcpy(&result, bytes.data(), sizeof result);
  return result;
}

}
