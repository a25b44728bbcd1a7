#include "gui/layout.h"

#include <cstdlib>

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace gui::layout {
namespace {

constexpr int kSmallWidth = 560;
constexpr int kMediumWidth = 680;
constexpr int kFormLabelWidth = 180;
constexpr int kFormPairWidth = 380;
constexpr int kCalculatorMaxWidth = 900;
constexpr int kScrollbarGap = 10;

QLabel* text_with_role(const QString& text, const char* role) {
    auto* label = new QLabel(text);
    label->setProperty("textRole", role);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

template <class Layout>
QWidget* box(const std::vector<QWidget*>& children, int spacing) {
    auto* widget = new QWidget;
    auto* layout = new Layout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* child : children)
        if (child) layout->addWidget(child);
    return widget;
}

QScrollArea* vertical_scroller(QWidget* content) {
    auto* scroller = new QScrollArea;
    scroller->setWidget(content);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroller;
}

}  // namespace

QLabel* title_text(const QString& text) { return text_with_role(text, "title"); }
QLabel* section_title(const QString& text) { return text_with_role(text, "section"); }
QLabel* subheading(const QString& text) { return text_with_role(text, "subheading"); }
QLabel* hint_text(const QString& text) { return text_with_role(text, "hint"); }
QLabel* error_text(const QString& text) { return text_with_role(text, "error"); }
QLabel* plain_text(const QString& text) { return text_with_role(text, "plain"); }

QPushButton* modal_button(const QString& label, app::Message message, const Dispatch& dispatch) {
    auto* button = new QPushButton(label);
    button->setProperty("buttonStyle", "modal");
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, button, [dispatch, message] { dispatch(message); });
    return button;
}

QWidget* horizontal_rule() {
    auto* rule = new QFrame;
    rule->setProperty("frameStyle", "rule");
    rule->setFixedHeight(1);
    rule->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return rule;
}

QWidget* vertical_rule() {
    auto* rule = new QFrame;
    rule->setProperty("frameStyle", "rule");
    rule->setFixedWidth(1);
    rule->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return rule;
}

QWidget* dialog(DialogSize size, QWidget* header, QWidget* body, QWidget* actions) {
    auto* frame = new QFrame;
    frame->setProperty("frameStyle", "dialog");
    frame->setProperty("dialogSize", static_cast<int>(size));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    column->addWidget(header);
    // A small dialog is as high as its content; the others take all the room
    // the overlay gives them and let the body fill it.
    column->addWidget(body, size == DialogSize::Small ? 0 : 1);
    if (actions) column->addWidget(actions);
    switch (size) {
        case DialogSize::Small:
            frame->setFixedWidth(kSmallWidth);
            frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
            break;
        case DialogSize::Medium:
            frame->setFixedWidth(kMediumWidth);
            frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
            break;
        case DialogSize::Large: frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); break;
    }
    return frame;
}

QWidget* dialog_header(const QString& title, const std::vector<QWidget*>& extras, app::Message on_close,
                       const Dispatch& dispatch) {
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(title_text(title));
    row->addStretch(1);
    for (QWidget* extra : extras) row->addWidget(extra);
    row->addWidget(modal_button(QStringLiteral("Close"), std::move(on_close), dispatch));
    return header;
}

QWidget* alert_header(const QString& title) { return title_text(title); }

QWidget* dialog_body(QWidget* column) {
    // The gap keeps the content clear of the scroll bar.
    column->setContentsMargins(0, 0, kScrollbarGap, 0);
    return vertical_scroller(column);
}

QWidget* dialog_actions(const std::vector<QWidget*>& children) {
    auto* actions = new QWidget;
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addStretch(1);
    for (QWidget* child : children) row->addWidget(child);
    return actions;
}

bool is_kde_desktop(const std::optional<std::string>& xdg_current_desktop) {
    if (!xdg_current_desktop) return false;
    const QByteArray bytes = QByteArray::fromStdString(*xdg_current_desktop);
    const QString text = QString::fromUtf8(bytes);
    // Text that is not valid UTF-8 does not name a desktop.
    if (text.toUtf8() != bytes) return false;
    return text.toUpper().contains(QStringLiteral("KDE"));
}

std::vector<AlertSlot> alert_button_order(bool kde, bool has_extra) {
    std::vector<AlertSlot> order;
    if (kde) {
        order = {AlertSlot::Space, AlertSlot::Affirmative};
        if (has_extra) order.push_back(AlertSlot::Extra);
        order.push_back(AlertSlot::Cancel);
    } else {
        if (has_extra) order.push_back(AlertSlot::Extra);
        order.insert(order.end(), {AlertSlot::Space, AlertSlot::Cancel, AlertSlot::Affirmative});
    }
    return order;
}

QWidget* alert_buttons(QWidget* affirmative, QWidget* extra, QWidget* cancel) {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    const bool kde = is_kde_desktop(desktop ? std::optional<std::string>(desktop) : std::nullopt);
    auto* buttons = new QWidget;
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    for (AlertSlot slot : alert_button_order(kde, extra != nullptr)) {
        switch (slot) {
            case AlertSlot::Space: row->addStretch(1); break;
            case AlertSlot::Affirmative: row->addWidget(affirmative); break;
            case AlertSlot::Extra: row->addWidget(extra); break;
            case AlertSlot::Cancel: row->addWidget(cancel); break;
        }
    }
    return buttons;
}

QWidget* section(const QString& title, const std::vector<QWidget*>& children) {
    auto* frame = new QFrame;
    frame->setProperty("frameStyle", "box");
    auto* outer = new QVBoxLayout(frame);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(10);
    outer->addWidget(section_title(title));
    outer->addWidget(column(children, 8));
    return frame;
}

QWidget* form_row(const QString& label, QWidget* widget) {
    QLabel* name = plain_text(label);
    name->setFixedWidth(kFormLabelWidth);
    auto* row_widget = new QWidget;
    auto* row = new QHBoxLayout(row_widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(name, 0, Qt::AlignVCenter);
    row->addWidget(widget, 1, Qt::AlignVCenter);
    return row_widget;
}

QWidget* form_pairs(const std::vector<QWidget*>& rows) {
    auto* pairs = new QWidget;
    auto* row = new QHBoxLayout(pairs);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QWidget* form : rows) {
        form->setFixedWidth(kFormPairWidth);
        row->addWidget(form, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    return pairs;
}

QWidget* calculator_page(const std::vector<QWidget*>& children) {
    QWidget* page = column(children, 10);
    page->setContentsMargins(20, 20, 20, 20);
    page->setMaximumWidth(kCalculatorMaxWidth);
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    return vertical_scroller(page);
}

QWidget* column(const std::vector<QWidget*>& children, int spacing) { return box<QVBoxLayout>(children, spacing); }
QWidget* row(const std::vector<QWidget*>& children, int spacing) { return box<QHBoxLayout>(children, spacing); }

}  // namespace gui::layout
