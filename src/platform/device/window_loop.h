#pragma once

inline namespace Platform {

class GameLoop;
class Renderer;
class Window;

/// Plays a started game in its window until that is closed: it feeds the input, draws, and sleeps between frames.
/// While the window is minimised the game is in the background, and nothing runs.
void RunInWindow(GameLoop& game, Window& window, Renderer& renderer);

}
