#include "gui/main_window/toolbar.h"

#include <QBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QToolButton>

#include "gui/kit/layout.h"
#include "gui/kit/theme.h"

namespace gui::toolbar {
namespace {

constexpr int kIconPixels = 20;
constexpr int kSeparatorHeight = 24;
constexpr double kDisabledOpacity = 0.3;

ToolbarCommand command(ToolbarIcon icon, const char* label, std::optional<const char*> shortcut, app::Message message,
                       EnabledWhen enabled_when) {
    return {icon,
            Command{QString::fromUtf8(label), shortcut ? std::optional(QString::fromUtf8(*shortcut)) : std::nullopt,
                    std::move(message), enabled_when}};
}

std::vector<std::vector<ToolbarCommand>> build_groups() {
    using enum ToolbarIcon;
    constexpr EnabledWhen kAlways = EnabledWhen::Always;
    constexpr EnabledWhen kPlan = EnabledWhen::PlanOpen;
    return {
        {command(OpenPlan, "Open Plan", "Ctrl+O", msg::OpenPlan{}, kAlways),
         command(SavePlan, "Save Plan", "Ctrl+S", msg::SavePlan{}, kPlan)},
        {command(Undo, "Undo", "Ctrl+Z", msg::Undo{}, EnabledWhen::UndoAvailable),
         command(Redo, "Redo", "Shift+Ctrl+Z", msg::Redo{}, EnabledWhen::RedoAvailable)},
        {command(AddWorkout, "Add Workout", "Ctrl+N", msg::OpenNewWorkoutDialog{}, kPlan)},
        {command(FilterPlan, "Filter Plan", std::nullopt, msg::OpenFilterDialog{}, kPlan),
         command(Calendar, "Calendar", std::nullopt, msg::OpenCalendarDialog{}, kPlan)},
        {command(ValidatePlan, "Validate Plan", std::nullopt, msg::OpenPlanValidationDialog{}, kPlan),
         command(Progress, "Progress", "Ctrl+P", msg::OpenProgressDialog{}, kPlan),
         command(ExportHtml, "Export as HTML", std::nullopt, msg::ExportHtml{}, kPlan)},
        {command(Calculators, "Calculators", std::nullopt, msg::OpenCalculator{}, kAlways)},
    };
}

QWidget* group_separator() {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(layout::vertical_rule());
    holder->setFixedHeight(kSeparatorHeight);
    return holder;
}

QPixmap faded(const QPixmap& pixmap, double opacity) {
    QPixmap result(pixmap.size());
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setOpacity(opacity);
    painter.drawPixmap(0, 0, pixmap);
    return result;
}

}  // namespace

const std::vector<std::vector<ToolbarCommand>>& toolbar_groups() {
    static const std::vector<std::vector<ToolbarCommand>> groups = build_groups();
    return groups;
}

QString tooltip_text(const Command& command) {
    if (!command.shortcut) return command.label;
    return QStringLiteral("%1 (%2)").arg(command.label, *command.shortcut);
}

Toolbar::Toolbar(const Dispatch& dispatch) {
    setProperty("frameStyle", "box");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 5, 5, 5);
    row->setSpacing(2);
    bool first_group = true;
    for (const auto& group : toolbar_groups()) {
        if (!first_group) row->addWidget(group_separator(), 0, Qt::AlignVCenter);
        first_group = false;
        for (const ToolbarCommand& item : group) {
            auto* button = new QToolButton;
            button->setProperty("buttonStyle", "toolbar");
            button->setIconSize(QSize(kIconPixels, kIconPixels));
            button->setToolTip(tooltip_text(item.command));
            button->setAccessibleName(item.command.label);
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QToolButton::clicked, this,
                    [dispatch, message = item.command.message] { dispatch(message); });
            row->addWidget(button, 0, Qt::AlignVCenter);
            m_buttons.push_back({button, item.icon, item.command.enabled_when});
        }
    }
    row->addStretch(1);
}

void Toolbar::paint_icons(app::ThemeMode theme) {
    const ThemeColors& colors = theme_colors(theme);
    for (const Button& button : m_buttons) {
        const QPixmap pixmap = tinted_svg(toolbar_icon_svg(button.icon), kIconPixels, colors.text);
        QIcon icon;
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(faded(pixmap, kDisabledOpacity), QIcon::Disabled);
        button.widget->setIcon(icon);
    }
}

void Toolbar::render(const EnablingFacts& facts, app::ThemeMode theme) {
    if (m_painted_theme != theme) {
        m_painted_theme = theme;
        paint_icons(theme);
    }
    for (const Button& button : m_buttons) {
        const bool enabled = holds(button.enabled_when, facts);
        if (button.widget->isEnabled() != enabled) button.widget->setEnabled(enabled);
    }
}

QToolButton* Toolbar::button(const QString& label) const {
    for (const Button& button : m_buttons)
        if (button.widget->accessibleName() == label) return button.widget;
    return nullptr;
}

}  // namespace gui::toolbar
