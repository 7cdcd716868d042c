#pragma once

#include <string>
#include <vector>

#include "platform/device/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace Sheets {

/// An empty scene and the means to take pictures of it.
class Studio {
 public:
  Studio(std::string folder, std::vector<std::string> subjects);

  Platform::Scene& Scene() { return _scene; }
  const GameFiles& Files() const { return _files; }
  /// What was named on the command line after the folder; a sheet may show only those.
  const std::vector<std::string>& Subjects() const { return _subjects; }

  /// The picture's size in pixels. As in the game, it is between 16 and 20 ninths as tall as it is wide.
  void SetSize(int width, int height);
  /// Updates the scene at 60 frames a second.
  void Run(float seconds);
  /// Writes `name`.png into the folder.
  void Shoot(const std::string& name);
  void Clear() { _scene.DestroySceneObjects(); }

 private:
  std::string _folder;
  std::vector<std::string> _subjects;
  GameFiles _files = GameFiles::BesideProgram();
  Window _window{540, 960};
  Renderer _renderer{_files};
  Platform::Scene _scene;
};

}
