#pragma once

#include <QWheelEvent>
#include <QWidget>

namespace gui::plan_table {

// A spin box or pick list that leaves the mouse wheel to the table while it
// has no keyboard focus: scrolling past a row must not change what was done.
template <class Base>
class QuietWheel final : public Base {
public:
    explicit QuietWheel(QWidget* parent = nullptr) : Base(parent) { this->setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (!this->hasFocus()) {
            event->ignore();
            return;
        }
        Base::wheelEvent(event);
    }
};

}  // namespace gui::plan_table
