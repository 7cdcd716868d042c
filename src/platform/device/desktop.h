#pragma once

#include <string>

#include "platform/core/date_time.h"
#include "platform/core/device_info.h"
#include "platform/core/game_files.h"

inline namespace Platform {

/// The machine's own clock, in its time zone.
class SystemClock final : public IClock {
 public:
  ZonedTime ZonedNow() const override;
};

/// Opens pages in the user's browser. The address never passes through a shell.
class BrowserLinks final : public ILinkOpener {
 public:
  explicit BrowserLinks(GameFiles files) : _files(std::move(files)) {}

  void OpenUrl(const std::string& address) override;

 private:
  GameFiles _files;
};

DeviceInfo DescribeDesktop();

/// The user's data folder for the game, with a trailing slash. Throws when it cannot be made.
std::string UserDataFolder(const char* gameName);

/// Tells the player why the game cannot run: on the terminal, and in a box where there is a desktop and no terminal.
void ReportFatalError(const char* title, const char* message);

}
