#include <fmt/core.h>

#include <random>

#include "app/game.h"
#include "platform/core/log.h"
#include "platform/device/desktop.h"
#include "platform/device/mixer_output.h"
#include "platform/device/sqlite_preferences.h"
#include "platform/device/stand_ins.h"
#include "platform/device/window.h"
#include "platform/device/window_loop.h"
#include "platform/render/renderer.h"

namespace {

constexpr const char* Title = "Emberroad";

void PrintLogLine(ELogLevel level, std::string_view message) {
  constexpr const char* Prefixes[] = {"", "Warning: ", "Error: "};
  // Not fmt::print, which throws when the output has been closed or its disk is full.
  std::fputs(fmt::format("{}{}\n", Prefixes[static_cast<int>(level)], message).c_str(), stdout);
  std::fflush(stdout);
}

void Play() {
  // The save is opened last, so that it stays untouched when the game cannot run at all.
  const GameFiles files = GameFiles::BesideProgram();
  files.CheckComplete();
  Window window(Title);
  Renderer renderer(files);
  SqlitePreferences save(UserDataFolder("emberroad") + "save.sqlite");

  const std::unique_ptr<MixerOutput> audio = MixerOutput::Open(files);
  SystemClock clock;
  BrowserLinks links(files);
  LoggedAnalytics analytics;
  LoggedNotifications notifications;
  LoggedReview review;
  GameLoop game({save, clock, links, analytics, notifications, review, audio.get(), files, DescribeDesktop(),
                 std::random_device()()},
                App::Emberroad({.DeveloperTools = EMBERROAD_DEVELOPER_TOOLS}));
  game.Scene().Screen().FitInto(window.Width(), window.Height());
  game.Start();
  RunInWindow(game, window, renderer);
}

}

int main() {
  const Subscription printing = Log::OnMessage().Subscribe(PrintLogLine);
  try {
    Play();
  } catch (const std::exception& failure) {
    ReportFatalError(Title, failure.what());
    return EXIT_FAILURE;
  }
}
