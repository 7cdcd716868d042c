/*
 * Connects the platform's interfaces to a desktop through SDL and system calls: clock, links,
 * language, save folder and fatal errors. BrowserLinks keeps the game's files to resolve paths;
 * the rest holds no state between calls. Memory that SDL hands over is owned by SdlMemory, so it
 * is freed on return and on a throw alike.
 */
#include "platform/device/desktop.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <memory>

#include "platform/core/log.h"

inline namespace Platform {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

std::string FileUrl(std::string_view path) {
  std::string url = "file://";
  for (const unsigned char letter : path) {
    // Other bytes are escaped one by one: a space becomes "%20". The unsigned type keeps UTF-8
    // bytes non-negative, as isalnum requires.
    const bool isPlain = std::isalnum(letter) || std::string_view("/-_.").find(letter) != path.npos;
    url += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
  }
  return url;
}

/// A launcher gives the game no terminal and no pipe; a script that captures the output must not wait on a box.
bool IsFromLauncher() {
  struct stat output {};
  const bool isPiped = fstat(STDERR_FILENO, &output) == 0 && S_ISFIFO(output.st_mode);
  return !isatty(STDERR_FILENO) && !isPiped && SDL_getenv("XDG_CURRENT_DESKTOP");
}

}

ZonedTime SystemClock::ZonedNow() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset includes daylight saving; 19800 seconds become 330 minutes, and adding them turns
  // UTC into local time.
  const auto offset = std::chrono::round<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
  return {DateTime(std::chrono::floor<TimeSpan>(now.time_since_epoch()) + offset), offset};
}

void BrowserLinks::OpenUrl(const std::string& address) {
  // Without "://" the address is taken as a game file's path and turned into a file URL.
  const std::string url = address.find("://") == address.npos ? FileUrl(_files.PathOf(address)) : address;
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("Could not open {}: {}", url, SDL_GetError()));
}

DeviceInfo DescribeDesktop() {
  DeviceInfo info;
  const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
  if (locales && locales->language && std::string_view(locales->language) == "ru") info.SystemLanguage = "Russian";
  return info;
}

std::string UserDataFolder(const char* gameName) {
  const SdlMemory<char> folder(SDL_GetPrefPath("", gameName), SDL_free);
  if (!folder) throw std::runtime_error(fmt::format("There is nowhere to keep the save: {}", SDL_GetError()));
  return folder.get();
}

void ReportFatalError(const char* title, const char* message) {
  // Written first, so that the message is out even if no box can be shown.
  std::fprintf(stderr, "%s: %s\n", title, message);
  if (IsFromLauncher()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message, nullptr);
}

}
