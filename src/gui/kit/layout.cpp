#include "gui/kit/layout.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace gui::layout {
namespace {

constexpr int kSmallWidth = 560;
constexpr int kMediumWidth = 680;
constexpr int kFormPairWidth = 380;
constexpr int kFormSpacing = 10;
// Between the halves of a pair, so a label never touches the field before it.
constexpr int kFormPairGap = 24;
constexpr int kCalculatorMaxWidth = 900;
constexpr int kScrollbarGap = 10;

constexpr const char* kFormRowProperty = "formRow";
constexpr const char* kFocusOnOpenProperty = "focusOnOpen";
constexpr const char* kFormColumnProperty = "formColumn";
constexpr const char* kFormLastInPairProperty = "formLastInPair";
const QString kFormLabelName = QStringLiteral("formLabel");

constexpr const char* kFormRootProperty = "formRoot";

// Lines up the form rows of a dialog or page again whenever the layout of
// the watched widget (the dialog's frame or a scrolling body inside it) is
// about to be redone, so rows added later (a dialog that swaps its content)
// join the same columns.
class FormAligner final : public QObject {
public:
    explicit FormAligner(QWidget* watched) : QObject(watched), m_watched(watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_watched || (event->type() != QEvent::LayoutRequest && event->type() != QEvent::Show))
            return false;
        QWidget* root = m_watched;
        for (QWidget* above = m_watched; above; above = above->parentWidget())
            if (above->property(kFormRootProperty).toBool()) root = above;
        align_form_columns(root);
        return false;
    }

private:
    QWidget* m_watched;
};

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
    // The fields inside take the focus; the area itself is no stop for Tab.
    scroller->setFocusPolicy(Qt::NoFocus);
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

void focus_on_open(QWidget* widget, bool starts) { widget->setProperty(kFocusOnOpenProperty, starts); }
bool is_focused_on_open(const QWidget* widget) { return widget->property(kFocusOnOpenProperty).toBool(); }
QLabel* plain_text(const QString& text) { return text_with_role(text, "plain"); }
QLabel* badge(const QString& text) {
    QLabel* label = text_with_role(text, "badge");
    // Set here, not when the style polishes the label: a label polished while
    // it measures itself keeps the size it measured without the padding.
    label->setContentsMargins(8, 2, 8, 2);
    return label;
}

QPushButton* modal_button(const QString& label, const app::Message& message, const Dispatch& dispatch) {
    auto* button = new QPushButton(label);
    button->setProperty("buttonStyle", "modal");
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, button, [dispatch, message] { dispatch(message); });
    return button;
}

namespace {

// A line one pixel thick that runs the length it is given.
QWidget* rule(Qt::Orientation along) {
    auto* rule = new QFrame;
    rule->setProperty("frameStyle", "rule");
    const bool across = along == Qt::Horizontal;
    if (across)
        rule->setFixedHeight(1);
    else
        rule->setFixedWidth(1);
    rule->setSizePolicy(across ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                        across ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    return rule;
}

}  // namespace

QWidget* horizontal_rule() { return rule(Qt::Horizontal); }
QWidget* vertical_rule() { return rule(Qt::Vertical); }

QWidget* dialog(DialogSize size, QWidget* header, QWidget* body, QWidget* actions) {
    auto* frame = new QFrame;
    frame->setProperty(kFormRootProperty, true);
    new FormAligner(frame);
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
    // Rows that appear in the body later tell the dialog from here: the
    // scrolling area keeps their size changes to itself.
    new FormAligner(column);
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
    name->setObjectName(kFormLabelName);
    // A field laid out with more beneath it (its error) hands the focus on
    // to the input itself, which is what the label names.
    QWidget* field = widget->focusProxy() ? widget->focusProxy() : widget;
    name->setBuddy(field);
    // Screen readers, and the focus kept across a rebuilt dialog, know the
    // field by its label.
    if (field->accessibleName().isEmpty()) {
        QString text = label.trimmed();
        if (text.endsWith(QChar(':'))) text.chop(1);
        field->setAccessibleName(text);
    }
    auto* row_widget = new QWidget;
    row_widget->setProperty(kFormRowProperty, true);
    auto* row = new QHBoxLayout(row_widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kFormSpacing);
    row->addWidget(name, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // As in a form layout, only fields that want to grow (text inputs) take
    // the free width; the others keep their size at the left edge of the
    // field column.
    const bool grows =
        widget->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag && widget->maximumWidth() == QWIDGETSIZE_MAX;
    row->addWidget(widget, 1, grows ? Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return row_widget;
}

QWidget* form_pairs(const std::vector<QWidget*>& rows) {
    auto* pairs = new QWidget;
    auto* row = new QHBoxLayout(pairs);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kFormPairGap);
    int column = 0;
    for (QWidget* form : rows) {
        form->setProperty(kFormColumnProperty, column);
        form->setProperty(kFormLastInPairProperty, column + 1 == static_cast<int>(rows.size()));
        row->addWidget(form, 0, Qt::AlignLeft | Qt::AlignVCenter);
        ++column;
    }
    row->addStretch(1);
    return pairs;
}

void align_form_columns(QWidget* root) {
    struct Row {
        QWidget* widget;
        QLabel* label;
        QWidget* field;
        int column;
        bool sized;  // a half of a pair that has another half after it
    };
    std::vector<Row> rows;
    std::map<int, int> label_widths;
    std::map<int, int> field_widths;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->property(kFormRowProperty).toBool()) continue;
        auto* label = widget->findChild<QLabel*>(kFormLabelName, Qt::FindDirectChildrenOnly);
        QLayoutItem* field_item = widget->layout() ? widget->layout()->itemAt(1) : nullptr;
        if (!label || !field_item || !field_item->widget()) continue;
        const QVariant column = widget->property(kFormColumnProperty);
        Row row{widget, label, field_item->widget(), column.isValid() ? column.toInt() : 0,
                column.isValid() && !widget->property(kFormLastInPairProperty).toBool()};
        int& label_width = label_widths[row.column];
        label_width = std::max(label_width, label->sizeHint().width());
        if (row.sized) {
            const QWidget* field = row.field;
            const int width = std::clamp(field->sizeHint().width(), field->minimumWidth(), field->maximumWidth());
            int& field_width = field_widths[row.column];
            field_width = std::max(field_width, width);
        }
        rows.push_back(row);
    }
    for (const Row& row : rows) {
        const int label_width = label_widths[row.column];
        if (row.label->minimumWidth() != label_width || row.label->maximumWidth() != label_width)
            row.label->setFixedWidth(label_width);
        if (!row.sized) continue;
        const int width = std::max(kFormPairWidth, label_width + kFormSpacing + field_widths[row.column]);
        if (row.widget->minimumWidth() != width || row.widget->maximumWidth() != width)
            row.widget->setFixedWidth(width);
    }
}

QWidget* calculator_page(const std::vector<QWidget*>& children) {
    QWidget* page = column(children, 10);
    page->setContentsMargins(20, 20, 20, 20);
    page->setMaximumWidth(kCalculatorMaxWidth);
    page->setProperty(kFormRootProperty, true);
    new FormAligner(page);
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    return vertical_scroller(page);
}

QWidget* column(const std::vector<QWidget*>& children, int spacing) { return box<QVBoxLayout>(children, spacing); }
QWidget* row(const std::vector<QWidget*>& children, int spacing) { return box<QHBoxLayout>(children, spacing); }

}  // namespace gui::layout
