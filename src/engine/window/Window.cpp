/*
 * Opens the SDL window with its renderer, and turns SDL's events into reports to the input and
 * into the window's own events. Poll drains the queue through Handle, then starts or stops SDL's
 * text input to match the text focus. Measure runs on construction and again on each change of
 * size. It writes the size in real pixels to Screen, from which fingers are placed, and sets
 * pixelRatio, by which mouse places are scaled.
 */
#include "engine/window/Window.h"

#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantor {
namespace {

constexpr int MinimisedWaitMilliseconds = 250;

/// Pictures are drawn for the designed screen, and a smaller one is given them smaller. The steps keep a window
/// that is being resized from reloading them at every size.
float PictureDetail()
{
    constexpr float Steps = 6;
    const float scale = std::min(static_cast<float>(Screen::Width) / DesignedScreen.x,
                                 static_cast<float>(Screen::Height) / DesignedScreen.y);
    // Rounds up to the next sixth, so a picture is not coarser than the screen needs: a scale of
    // 0.55 gives 3.3, then 4, and so 4/6. Taking off 0.01 keeps a scale that float error has put
    // just above a step, such as 3.0001, on that step. A screen larger than the designed one stays
    // at 1.
    return std::clamp(std::ceil(scale * Steps - 0.01f) / Steps, 1 / Steps, 1.f);
}

// Keycodes without an entry are not reported as keys. Two may share one EKey, as Escape and
// Android's back button do.
const std::map<SDL_Keycode, EKey> Keys{
    {SDLK_ESCAPE, EKey::Escape},
    {SDLK_AC_BACK, EKey::Escape},
    {SDLK_RETURN, EKey::Enter},
    {SDLK_KP_ENTER, EKey::Enter},
    {SDLK_BACKSPACE, EKey::Backspace},
    {SDLK_DELETE, EKey::Delete},
    {SDLK_TAB, EKey::Tab},
    {SDLK_SPACE, EKey::Space},
    {SDLK_LEFT, EKey::Left},
    {SDLK_RIGHT, EKey::Right},
    {SDLK_UP, EKey::Up},
    {SDLK_DOWN, EKey::Down},
    {SDLK_HOME, EKey::Home},
    {SDLK_END, EKey::End},
    {SDLK_BACKQUOTE, EKey::BackQuote},
    {SDLK_F1, EKey::F1},
    {SDLK_F2, EKey::F2},
    {SDLK_c, EKey::C},
};

SDL_Window* Open(const std::string& title, int width, int height, bool offScreen)
{
    // SDL picks its video driver during initialisation, so this must come before
    // SDL_InitSubSystem. The override priority also beats an environment variable.
    if (offScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this SDL would also send touches as mouse events, and one tap would be reported both
    // as a finger and as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // On screen, SDL turns SIGINT and SIGTERM into SDL_QUIT, which raises CloseRequested. Off
    // screen the signals keep their usual effect on the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
    SDL_Window* window = SDL_InitSubSystem(SDL_INIT_VIDEO) != 0
                             ? nullptr
                             : SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                                height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    return window;
}

void ReportKey(const SDL_KeyboardEvent& event, Input& input)
{
    if (event.keysym.sym == SDLK_v && event.keysym.mod & KMOD_CTRL) {
        char* pasted = SDL_GetClipboardText();
        // The text is cut at its first line break, or kept whole when it has none: "ab\ncd" pastes
        // "ab". The string copies the characters before SDL's buffer is freed.
        input.ReportText(std::string(pasted, std::strcspn(pasted, "\r\n")));
        SDL_free(pasted);
    } else if (const auto key = Keys.find(event.keysym.sym); key != Keys.end()) {
        input.ReportKey(key->second, event.repeat);
    }
}

void ReportFinger(const SDL_TouchFingerEvent& event, Input& input)
{
    // SDL's ids have 64 bits; keeping the low 31 gives an int that is not negative.
    const int finger = static_cast<int>(event.fingerId & 0x7fffffff);
    // SDL gives a finger's place as a fraction of the window, so pixelRatio plays no part: 0.5 on
    // a screen 1920 pixels wide is 960.
    const Vec2 place{event.x * Screen::Width, event.y * Screen::Height};
    const auto report = event.type == SDL_FINGERDOWN ? &Input::ReportPress
                        : event.type == SDL_FINGERUP ? &Input::ReportRelease
                                                     : &Input::ReportMove;
    (input.*report)(finger, place);
}

} // namespace

Window::Window(const std::string& title, int width, int height, bool offScreen)
    : window(Open(title, width, height, offScreen), SDL_DestroyWindow),
      renderer(std::make_unique<Renderer>(window.get()))
{
    // Measure needs the renderer, which the initialisers have made by now from the window declared
    // before it.
    SDL_SetWindowMinimumSize(window.get(), 480, 270);
    Measure();
}

Window::~Window()
{
    // The renderer draws into the window, so it goes first, and both must go before SDL_Quit. Left
    // to the members' own destruction, they would go after it.
    renderer.reset();
    window.reset();
    SDL_Quit();
}

void Window::Poll(Input& input)
{
    // With a null event SDL leaves what arrives in the queue, so the loop below still handles it.
    // An event also ends the wait early.
    if (minimised)
        SDL_WaitEventTimeout(nullptr, MinimisedWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event, input);
    FollowTextFocus(input);
}

void Window::Handle(const SDL_Event& event, Input& input)
{
    // SDL gives the mouse's place in window units, and the input takes real pixels: at a ratio of
    // 2, (100, 50) becomes (200, 100).
    const auto place = [this](int x, int y) { return Vec2{x * pixelRatio, y * pixelRatio}; };
    switch (event.type) {
    case SDL_QUIT: CloseRequested.Raise(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    // SDL requires textures to be made anew after a device reset, so the old ones are let go.
    case SDL_RENDER_DEVICE_RESET: Texture::ReleaseAll(); break;
    case SDL_KEYDOWN: ReportKey(event.key, input); break;
    case SDL_TEXTINPUT: input.ReportText(event.text.text); break;
    case SDL_TEXTEDITING: input.ReportText(event.edit.text, true); break;
    // Both axes fold into one amount: up counts as positive, and right counts the same as down.
    case SDL_MOUSEWHEEL: input.ReportWheel(event.wheel.preciseY - event.wheel.preciseX); break;
    case SDL_MOUSEMOTION: input.ReportMove(Input::Mouse, place(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto report = event.button.state ? &Input::ReportPress : &Input::ReportRelease;
            event.button.button == SDL_BUTTON_LEFT)
            (input.*report)(Input::Mouse, place(event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: ReportFinger(event.tfinger, input); break;
    default: break;
    }
}

void Window::HandleWindowEvent(int kind)
{
    if (kind == SDL_WINDOWEVENT_SIZE_CHANGED)
        Measure();
    // The flag is read on each window event, whatever its kind, and the exchange lets the event be
    // raised only when it has changed.
    if (const bool now = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED; std::exchange(minimised, now) != now)
        MinimisedChanged.Raise(now);
}

// Input methods are on only while a field has the keyboard, and show their candidates beside it.
void Window::FollowTextFocus(const Input& input)
{
    if (static_cast<bool>(input.textFocus) == SDL_IsTextInputActive())
        return;
    if (!input.textFocus) {
        SDL_StopTextInput();
        return;
    }
    // SDL wants the area in window units, so this undoes the scaling that mouse places get.
    const Vec2 corner = Camera::Instance().WorldToScreen(input.textFocus->GetNode().WorldRect().min) / pixelRatio;
    SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), 1, 1};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::Measure()
{
    int units = 0;
    SDL_GetWindowSize(window.get(), &units, nullptr);
    SDL_GetRendererOutputSize(renderer->Device(), &Screen::Width, &Screen::Height);
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), nullptr, &Screen::Dpi, nullptr);
    // A window 800 units wide with 1600 pixels of output gives 2. Screen must be filled in before
    // this line and before PictureDetail, which reads it.
    pixelRatio = static_cast<float>(Screen::Width) / static_cast<float>(units);
    Texture::SetDetail(PictureDetail());
}

void Window::SetIcon(std::string_view name)
{
    const Sprite sprite = Sprite::Find(name);
    std::optional<Bitmap> page = sprite ? sprite->texture->DecodeNow() : std::nullopt;
    if (!page)
        return;
    // The surface borrows the page's pixels instead of copying them. It starts at the sprite's
    // corner and steps by a whole row of the page, so the page must outlive it. SDL keeps its own
    // copy of the icon, which is why the surface can be freed at once.
    Rgba& corner = page->At(SDL_lroundf(sprite->uv.min.x * page->width), SDL_lroundf(sprite->uv.max.y * page->height));
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(&corner, sprite->texels.x, sprite->texels.y, 32,
                                                           page->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::KeepScreenAwake(bool awake)
{
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace vantor
