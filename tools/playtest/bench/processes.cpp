/*
 * Starts child processes and brings back what they print, how long they took and how much memory
 * they used. LaunchProgram replaces the child with another program and stops at the line that
 * reports its first frame, while BytesFromCopy runs a function in the child and takes its result
 * through the pipe. Both rely on ChildProcess, which owns the child and the reading end. Memory is
 * read from /proc, so this needs Linux.
 */
#include "playtest/bench/processes.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "playtest/bench/timing.h"

namespace Playtest {
namespace {

/// A copy of this process whose standard output can be read. It is asked to quit if it has not ended by itself.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<int()>& body) {
    int ends[2];
    // Text still buffered at the fork would be in both processes and could be written twice.
    std::fflush(nullptr);
    if (pipe(ends) != 0 || (_id = fork()) < 0) throw Failure("Cannot start a process");
    if (_id == 0) {
      dup2(ends[1], STDOUT_FILENO);
      // Ends the child without running exit handlers or destructors that belong to the parent's
      // copy.
      _exit(body());
    }
    // While the parent held a writing end, Read would never see the end of the output.
    close(ends[1]);
    _output = ends[0];
  }
  ChildProcess(const ChildProcess&) = delete;

  ~ChildProcess() {
    // The id is 0 once EndsWell has collected the child. Otherwise the child is asked to quit and
    // waited for, so none is left behind.
    if (_id != 0) {
      kill(_id, SIGTERM);
      EndsWell();
    }
    close(_output);
  }

  pid_t Id() const { return _id; }

  /// What it prints up to its end, or until `mark` is among it.
  std::string Read(std::string_view mark = "") {
    std::string text;
    char buffer[4096];
    // The whole text is searched each time, since the mark may arrive split over two reads.
    while (mark.empty() || text.find(mark) == text.npos) {
      const ssize_t count = read(_output, buffer, sizeof buffer);
      if (count <= 0) break;
      text.append(buffer, count);
    }
    return text;
  }

  bool EndsWell() {
    int status = 0;
    // Clearing the id first keeps the destructor from signalling or waiting for a process that is
    // already gone. A status of 0 means a normal exit with code 0.
    return waitpid(std::exchange(_id, 0), &status, 0) > 0 && status == 0;
  }

 private:
  pid_t _id = 0;
  int _output = -1;
};

MemoryUse MemoryOf(pid_t process) {
  std::ifstream status(Format("/proc/{0}/status", process));
  MemoryUse kilobytes{};
  for (std::string word; status >> word;) {
    if (word == "VmRSS:") status >> kilobytes.Now;
    if (word == "VmHWM:") status >> kilobytes.Peak;
  }
  // The kernel gives these values in kB, so 204800 becomes 200 MB.
  return {kilobytes.Now / 1024, kilobytes.Peak / 1024};
}

}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "emberroad-bench-XXXXXX") {
  // mkdtemp writes the final name over the X's in the path itself.
  if (!mkdtemp(_path.data())) throw Failure("Cannot make the folder " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

MemoryUse OwnMemory() { return MemoryOf(getpid()); }

Launch LaunchProgram(const std::string& name, const TemporaryFolder& userData) {
  constexpr std::string_view FirstFrame = "The first frame is shown";
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
  // Started before the fork, so creating the process counts towards the launch.
  const Stopwatch watch;
  ChildProcess child([&] {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("XDG_DATA_HOME", userData.Path().c_str(), true);
    // Returns only if the program cannot be run. The child then ends without the mark, and the
    // check below throws.
    return execl(program.c_str(), program.c_str(), nullptr);
  });
  if (child.Read(FirstFrame).find(FirstFrame) == std::string::npos) throw Failure(program + " showed no frame");
  // Braces evaluate from left to right, so reading the memory does not add to the time. The child
  // is still alive here, as its entry in /proc requires.
  return {watch.Milliseconds(), MemoryOf(child.Id())};
}

std::string BytesFromCopy(const std::function<std::string()>& work) {
  // The graphics driver's threads would be missing from the copy.
  if (SDL_WasInit(SDL_INIT_VIDEO)) throw Failure("Nothing may have been drawn before");
  ChildProcess child([&] {
    // The answer keeps the pipe to itself, and the game's log goes nowhere.
    const int answer = dup(STDOUT_FILENO);
    if (!std::freopen("/dev/null", "w", stdout)) return EXIT_FAILURE;
    const auto send = [=](std::string_view bytes) { return write(answer, bytes.data(), bytes.size()) >= 0; };
    try {
      return send(work()) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
      // The message takes the same pipe as a result would; the exit code tells the parent which of
      // the two it has.
      send(failure.what());
      return EXIT_FAILURE;
    }
  });
  // Reading comes before waiting: a child with more to say than the pipe holds would otherwise
  // block, and both would wait forever.
  const std::string bytes = child.Read();
  if (!child.EndsWell()) throw Failure(bytes.empty() ? "A measurement crashed" : bytes);
  return bytes;
}

}
