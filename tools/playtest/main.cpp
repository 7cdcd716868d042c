#include <iostream>

#include "playtest/driver.h"

// Reads one command a line from standard input, prints the game's log, and stops at the first failure.
int main() {
  const Subscription printing =
      Log::OnMessage().Subscribe([](ELogLevel, std::string_view message) { std::cout << message << '\n'; });
  try {
    Playtest::Driver driver;
    for (std::string line; std::getline(std::cin, line);) {
      const std::string printed = driver.Run(line);
      std::cout << printed << std::flush;
    }
    driver.Quit();
  } catch (const std::exception& failure) {
    std::cerr << "FAILED " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
