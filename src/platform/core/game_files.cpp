/*
 * Locates the game's data folder and reads from it, throwing an error that names the path when
 * data is missing or damaged.
 */
#include "platform/core/game_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

inline namespace Platform {
namespace {

[[noreturn]] void ThrowMissingData(const std::string& path) {
  throw std::runtime_error("The game's data is missing: " + path);
}

}

GameFiles GameFiles::BesideProgram() {
  // On Linux this link leads to the running program, so the search does not depend on the working
  // directory.
  const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // Tried in order, so `data` beside the program wins. A folder counts only if it holds `config`.
  for (const char* place : {"data", "../share/emberroad"}) {
    const std::filesystem::path folder = (programFolder / place).lexically_normal();
    if (std::filesystem::is_directory(folder / "config")) return GameFiles(folder);
  }
  ThrowMissingData(programFolder / "data");
}

void GameFiles::CheckComplete() const {
  std::istringstream names(Read("contents.txt"));
  for (std::string name; std::getline(names, name);) {
    const std::string path = PathOf(name);
    // The order matters: is_empty would throw its own error for a path that does not exist.
    if (!std::filesystem::is_regular_file(path) || std::filesystem::is_empty(path)) ThrowMissingData(path);
  }
}

std::optional<std::string> FileContents(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // An empty file gives an empty string, which differs from the nothing of one that cannot be
  // opened.
  return (std::ostringstream() << file.rdbuf()).str();
}

std::string GameFiles::Read(const std::string& name) const {
  std::optional<std::string> contents = FileContents(PathOf(name));
  if (!contents) ThrowMissingData(PathOf(name));
  return std::move(*contents);
}

std::vector<std::string> GameFiles::List(const std::string& subfolder) const {
  if (!std::filesystem::is_directory(PathOf(subfolder))) ThrowMissingData(PathOf(subfolder));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(PathOf(subfolder))) {
    // The subfolder stays in the name, so that it can go straight to Read.
    names.push_back(subfolder + "/" + entry.path().filename().string());
  }
  // A directory is listed in no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

void GameFiles::ThrowDamaged(const std::string& name, const std::string& reason) const {
  throw std::runtime_error("The game's data is damaged: " + PathOf(name) + ": " + reason);
}

}
