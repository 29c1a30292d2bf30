#pragma once

// A scene that carries the one activity indicator of the screens in it.
class IndicatorHost {
public:
    virtual ~IndicatorHost() = default;
    // (Re)starts the wait after which the spinner shows; with `swallow` it
    // then blocks touches until stopped.
    virtual void startIndicator(bool swallow) = 0;
    virtual void stopIndicator() = 0;
    [[nodiscard]] virtual bool isIndicatorShown() const = 0;
};
