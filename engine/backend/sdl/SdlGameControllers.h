#pragma once

#include <SDL2/SDL.h>

#include <map>

namespace engine {

// The game controllers plugged in, opened as they arrive and closed as they go, while the game
// runs. A joystick SDL cannot map as a game controller is left alone with a log line.
class SdlGameControllers {
public:
    SdlGameControllers() = default;
    SdlGameControllers(const SdlGameControllers&) = delete;
    SdlGameControllers& operator=(const SdlGameControllers&) = delete;
    ~SdlGameControllers();

    // Device arrivals and removals; every other event is not its business.
    void handle(const SDL_Event& e);
    std::size_t count() const { return open_.size(); }

private:
    void open(int deviceIndex);
    void close(SDL_JoystickID id);

    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace engine
