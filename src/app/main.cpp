#include <fmt/core.h>

#include <future>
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

/// The game beside its window: the save, the loop and the stand-ins for the services outside.
struct RunningGame {
  explicit RunningGame(const GameFiles& files)
      : save(UserDataFolder("emberroad") + "save.sqlite"),
        audio(MixerOutput::Open(files)),
        links(files),
        game({save, clock, links, analytics, notifications, review, audio.get(), files, DescribeDesktop(),
              std::random_device()()},
             App::Emberroad({.DeveloperTools = EMBERROAD_DEVELOPER_TOOLS})) {}

  SqlitePreferences save;
  std::unique_ptr<MixerOutput> audio;
  SystemClock clock;
  BrowserLinks links;
  LoggedAnalytics analytics;
  LoggedNotifications notifications;
  LoggedReview review;
  GameLoop game;
};

void Play() {
  // The save is opened last, so that it stays untouched when the game cannot run at all.
  const GameFiles files = GameFiles::BesideProgram();
  files.CheckComplete();
  Window window(Title);
  Renderer renderer(files);

  // The game starts up on a thread of its own while the graphics driver builds its shaders for the first picture.
  // Nothing else runs beside it, and the thread has ended before the first frame.
  const int width = window.Width(), height = window.Height();
  std::future<std::unique_ptr<RunningGame>> starting = std::async(std::launch::async, [&files, width, height] {
    auto running = std::make_unique<RunningGame>(files);
    running->game.Scene().Screen().FitInto(width, height);
    running->game.Start();
    return running;
  });
  renderer.Prepare();
  const std::unique_ptr<RunningGame> running = starting.get();
  RunInWindow(running->game, window, renderer);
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
