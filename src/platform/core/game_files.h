#pragma once

#include <optional>
#include <string>
#include <vector>

inline namespace Platform {

/// The whole of a file, or nothing when it cannot be opened.
std::optional<std::string> FileContents(const std::string& path);

/// The data folder shipped with the game. Names are relative to it, such as "config/EnergyConfig.json".
class GameFiles {
 public:
  explicit GameFiles(std::string folder) : _folder(std::move(folder)) {}

  /// The folder that belongs to the running program, built or installed. Throws when there is none.
  static GameFiles BesideProgram();

  /// Throws at the first file of the build's own list that is missing or empty.
  void CheckComplete() const;

  std::string PathOf(const std::string& name) const { return _folder + "/" + name; }
  /// Throws when the file is missing.
  std::string Read(const std::string& name) const;
  /// The names of the files in a subfolder, sorted. Throws when it is missing.
  std::vector<std::string> List(const std::string& subfolder) const;
  /// For the reader of a file that makes no sense.
  [[noreturn]] void ThrowDamaged(const std::string& name, const std::string& reason) const;

 private:
  std::string _folder;
};

}
