#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace denovka {

// What the copies of a lazy window share: how to make the window, and the window once made, as the
// pointer its factory gave.
struct LazyWindowState
{
    explicit LazyWindowState(std::function<void *()> make)
        : factory(std::move(make))
    { }
    std::function<void *()> factory;
    void *window = nullptr;
};

// A window made by its factory when it is first asked for: most runs never open most windows, and
// the start should not pay for them. Copies share the one window, so each part that shows it holds
// a copy and asks for the window where it used to hold a pointer to it; a copy may see the window
// as one of its bases (an info window as its pass contract).
template<typename T>
class LazyWindow final
{
public:
    LazyWindow() = default;
    explicit LazyWindow(std::function<T *()> factory)
        : m_state(std::make_shared<LazyWindowState>([make = std::move(factory)]() -> void * { return make(); }))
        , m_view([](void *made) { return static_cast<T *>(made); })
    { }
    // One made already, where a pointer to the window is at hand.
    LazyWindow(T *made)
        : LazyWindow([made] { return made; })
    { }
    template<typename Derived, typename = std::enable_if_t<std::is_convertible_v<Derived *, T *>>>
    LazyWindow(const LazyWindow<Derived> &window)
        : m_state(window.m_state)
        , m_view([view = window.m_view](void *made) -> T * { return view(made); })
    { }

    // Makes the window at the first call.
    T *get() const
    {
        if (!m_state->window) {
            m_state->window = m_state->factory();
        }
        return m_view(m_state->window);
    }
    T *operator->() const { return get(); }
    T &operator*() const { return *get(); }
    // Where a pointer to the window is wanted, the window is wanted.
    operator T *() const { return get(); }

    // Without making it: whether there is a window to ask for, and whether it has been made.
    bool available() const { return bool(m_state); }
    bool made() const { return m_state && m_state->window; }

private:
    template<typename>
    friend class LazyWindow;

    std::shared_ptr<LazyWindowState> m_state;
    // The made window seen as T, from the pointer its factory gave.
    std::function<T *(void *)> m_view;
};

} // namespace denovka
