#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include <QMarginsF>
#include <QString>
#include <QWidget>

#include "gui/runtime/dispatch.h"

namespace gui::progress {

// What the progress charts share: a focusable widget whose plot sits inside
// fixed margins, split into equal slots (days or weeks) that the pointer and
// the keys move the window's cursor across.
class ProgressChart : public QWidget {
public:
    static constexpr std::int64_t kDaysPerWeek = 7;

protected:
    // `margins` leave room around the plot for the legend above it, the
    // value labels left of it and the date labels below it.
    ProgressChart(Dispatch dispatch, QMarginsF margins, int minimum_height, const QString& name);

    QRectF plot_area() const;
    // The slot under `x` when the plot is cut into `count` equal slots; the
    // first or last one when `x` lies beyond the plot. `count` is not 0.
    std::size_t slot_at(double x, std::size_t count) const;
    // Screen readers read the cursor's figures from the description.
    void describe(const QString& text);

    Dispatch m_dispatch;

private:
    QMarginsF m_margins;
};

// A progress chart that draws one `Content`, kept until the window sends
// another.
template <class Content>
class ChartOf : public ProgressChart {
public:
    // Repaints only when something shown changed; `description` is the
    // cursor's figures as a screen reader reads them.
    void show_content(Content content, const QString& description) {
        describe(description);
        if (content == m_content) return;
        std::swap(content, m_content);
        content_changed(content);
        update();
    }

protected:
    using ProgressChart::ProgressChart;

    // Called with what was shown before, after `m_content` took the new one.
    virtual void content_changed(const Content& /*before*/) {}

    Content m_content;
};

}  // namespace gui::progress
