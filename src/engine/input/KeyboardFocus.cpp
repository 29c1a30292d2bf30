/*
 * Moves the keyboard between text inputs through one shared pointer and switches SDL's text input
 * along with it. attach() and detach() change the pointer first and the window second; without SDL
 * video only the pointer changes.
 */
#include "engine/input/KeyboardFocus.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/input/TextInputNode.h"

namespace engine {

TextInputNode*& KeyboardFocus::current()
{
    // Not owned: an input has to detach before it is destroyed, or this pointer would dangle.
    static TextInputNode* input = nullptr;
    return input;
}

TextInputNode* KeyboardFocus::focused()
{
    return current();
}

void KeyboardFocus::attach(TextInputNode& input)
{
    TextInputNode* previous = current();
    if (previous == &input)
        return;
    // Set before keyboardTaken(), so that a detach() by the previous input finds it no longer
    // current and leaves the window's text input on.
    current() = &input;
    if (previous)
        previous->keyboardTaken();
    if (current() == &input)                     // the previous one's handler may have moved it
        startWindowTextInput(input);
}

void KeyboardFocus::detach(const TextInputNode& input)
{
    if (current() != &input)
        return;
    current() = nullptr;
    stopWindowTextInput();
}

void KeyboardFocus::startWindowTextInput(const TextInputNode& input)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    if (const Runtime* runtime = Runtime::instance()) {
        const Rect box = input.getWorldBoundingBox();
        // Design y grows upwards and the window's downwards, so the top-left corner takes maxY.
        const Vec2 topLeft = runtime->designToFrame({box.minX(), box.maxY()});
        const Vec2 bottomRight = runtime->designToFrame({box.maxX(), box.minY()});
        SDL_Rect rect{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                      std::max(1, static_cast<int>(std::lround(bottomRight.x - topLeft.x))),
                      std::max(1, static_cast<int>(std::lround(bottomRight.y - topLeft.y)))};
        SDL_SetTextInputRect(&rect);
    }
    SDL_StartTextInput();
}

void KeyboardFocus::stopWindowTextInput()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_StopTextInput();
}

} // namespace engine
