#pragma once

#include <cstdint>

#include <QWidget>

#include "app/find/find.h"
#include "gui/runtime/dispatch.h"

class QLabel;
class QLineEdit;

namespace gui {

// The bar above the plan table that searches workouts: the text to find,
// where the current match stands ("3 of 17"), and steps between matches.
// Enter steps forward, Shift+Enter back, Escape closes the bar.
class FindBar final : public QWidget {
public:
    explicit FindBar(Dispatch dispatch);

    void render(const app::FindState& find);
    QLineEdit* field() const { return m_field; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dispatch m_dispatch;
    QLineEdit* m_field;
    QLabel* m_status;
    std::uint64_t m_focus_requests = 0;
};

}  // namespace gui
