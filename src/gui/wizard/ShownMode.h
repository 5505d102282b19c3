#pragma once

#include <QWidget>

#include <initializer_list>
#include <optional>
#include <utility>

namespace dravent::gui {

/// What a group of widgets shows (a bar of buttons, a view of a step). Showing it again does
/// nothing, so only a real change touches the widgets.
template <class T> class TShownMode {
public:
    /// Takes `Mode`; false when the group shows it already.
    bool Take(T Mode) {
        if (Shown == Mode)
            return false;
        Shown = Mode;
        return true;
    }
    /// Takes `Mode` and, when it is new, shows each widget that belongs to it and hides the
    /// others, in the order given.
    void Show(T Mode, std::initializer_list<std::pair<QWidget*, T>> Widgets) {
        if (!Take(Mode))
            return;
        for (const auto& [Widget, Owner] : Widgets)
            Widget->setVisible(Owner == Mode);
    }
    T operator*() const { return *Shown; }
    bool operator==(T Mode) const { return Shown == Mode; }

private:
    std::optional<T> Shown;
};

} // namespace dravent::gui
