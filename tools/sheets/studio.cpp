/*
 * Gives the sheets a scene, a window and a renderer to work with. Time passes only in Run, so a
 * sheet decides exactly which moment Shoot records.
 */
#include "sheets/studio.h"

#include <fmt/core.h>

#include "platform/core/numbers.h"

namespace Sheets {

Studio::Studio(std::string folder, std::vector<std::string> subjects)
    : _folder(std::move(folder)), _subjects(std::move(subjects)) {}

void Studio::SetSize(int width, int height) {
  // Window and scene must agree on the size, since places are computed from the scene's screen and
  // the picture is saved from the window.
  _window.Resize(width, height);
  _scene.Screen().FitInto(width, height);
}

void Studio::Run(float seconds) {
  constexpr float FramesPerSecond = 60;
  // The time is rounded to whole frames: 0.1 seconds make 6, and less than half a frame makes
  // none.
  for (int frame = RoundToInt(seconds * FramesPerSecond); frame > 0; --frame) {
    _scene.Time().BeginFrame(1 / FramesPerSecond);
    _scene.UpdateComponents(EFramePhase::Update);
    _scene.UpdateComponents(EFramePhase::Animation);
    _scene.Tweens().Update();
    // Removal comes last, so an object doomed during a frame still exists for the rest of that
    // frame's updates.
    _scene.DestroyDoomedObjects();
  }
}

void Studio::Shoot(const std::string& name) {
  const std::string path = _folder + "/" + name + ".png";
  _renderer.Draw(_scene);
  _window.SavePng(path);
  fmt::print("{} ({} draw calls)\n", path, _renderer.DrawCalls());
}

}
