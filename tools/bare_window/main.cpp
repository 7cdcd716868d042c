#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

// The least that a program can do to show a frame. `bench` holds the game's launch and memory against it.
int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) return EXIT_FAILURE;
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  glFinish();
  std::puts("The first frame is shown");
  std::fflush(stdout);
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
}
