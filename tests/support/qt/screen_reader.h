#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QAccessibleEvent>
#include <QString>

namespace testing_qt {

// Stands in for a screen reader: while one is alive, Qt's accessibility is
// on as when an assistive tool has connected, and every event Qt announces
// is read as such a tool reads it: the object's name, role, state and number
// of children, and for a table that changed, its size. Tests look at what
// was heard; benchmarks time the program with and without a listener.
class ScreenReader {
public:
    struct Heard {
        QAccessible::Event type{};
        QAccessible::Role role{};
        QAccessible::State state;
        QString name;
        int children = 0;
        QObject* object = nullptr;
        // For a table's change: what changed, and the first and last row.
        std::optional<QAccessibleTableModelChangeEvent::ModelChangeType> change;
        int first_row = -1;
        int last_row = -1;
    };

    // Needs the application object to exist.
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    const std::vector<Heard>& heard() const { return m_heard; }
    // How many of the heard events were of this type.
    std::size_t count(QAccessible::Event type) const;
    void forget() { m_heard.clear(); }

private:
    static void listen(QAccessibleEvent* event);

    std::vector<Heard> m_heard;
};

}  // namespace testing_qt
