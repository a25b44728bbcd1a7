/*
 * Describes the menus as a constant tree of commands and builds the menu bar from it. The tree is
 * made once, on first use; the constructor turns each command into an action that dispatches its
 * message, and remembers the action beside its enabling condition. From then on render only
 * switches those actions on and off, so the menus themselves are never rebuilt. Commands with keys
 * take their text and message from the shared command table, the others are spelled out in the
 * tree.
 */
#include "gui/main_window/menubar.h"

#include <QMenu>
#include <QShortcut>

#include "app/commands/command_table.h"

namespace gui::menubar {
namespace {

using app::ShortcutAction;

constexpr int kMenuWidth = 240;

// For commands without a row in the command table. The result is optional only so that it can
// stand in one list with the separators; it always holds a command.
std::optional<Command> entry(const char* label, std::optional<const char*> shortcut, app::Message message,
                             EnabledWhen enabled_when) {
    return Command{QString::fromUtf8(label), shortcut ? std::optional(QString::fromUtf8(*shortcut)) : std::nullopt,
                   std::move(message), enabled_when};
}

// A command with keys: its label, the keys shown and its message come from
// the command table the keyboard also reads.
std::optional<Command> entry(app::ShortcutAction action, EnabledWhen enabled_when) {
    // Dereferenced without a check: an action named in the tree must have a row in the command
    // table. The label is copied by its length, so it need not end in a null character.
    const app::Command& command = *app::command_of(action);
    return Command{QString::fromUtf8(command.label.data(), static_cast<qsizetype>(command.label.size())),
                   QString::fromStdString(app::key_label(command.key)), command.message(), enabled_when};
}

// The same value under two names: as a whole item it makes a separator, as the second argument of
// entry it means that no keys are shown.
constexpr std::nullopt_t kSeparator = std::nullopt;
constexpr std::nullopt_t kNoShortcut = std::nullopt;
constexpr EnabledWhen kAlways = EnabledWhen::Always;
constexpr EnabledWhen kPlan = EnabledWhen::PlanOpen;

// The order here is the order on screen. Every entry is present whatever the state, and the
// condition beside it decides whether it can be used. Undo and Redo follow their own history, not
// whether a plan is open.
std::vector<Menu> build_tree() {
    return {
        {QStringLiteral("File"),
         {
             entry(ShortcutAction::NewPlan, kAlways),
             entry(ShortcutAction::OpenPlan, kAlways),
             kSeparator,
             entry(ShortcutAction::SavePlan, kPlan),
             entry(ShortcutAction::SavePlanAs, kPlan),
             kSeparator,
             entry("Export as HTML…", kNoShortcut, msg::ExportHtml{}, kPlan),
             entry("Export as Calendar…", kNoShortcut, msg::ExportCalendar{}, kPlan),
             entry("Export Garmin Workouts…", kNoShortcut, msg::ExportGarminWorkouts{}, kPlan),
             kSeparator,
             entry(ShortcutAction::CloseWindow, kPlan),
             entry(ShortcutAction::Quit, kAlways),
         }},
        {QStringLiteral("Edit"),
         {
             entry(ShortcutAction::Undo, EnabledWhen::UndoAvailable),
             entry(ShortcutAction::Redo, EnabledWhen::RedoAvailable),
             kSeparator,
             entry(ShortcutAction::Find, kPlan),
             entry(ShortcutAction::FindNext, kPlan),
             entry(ShortcutAction::FindPrevious, kPlan),
             kSeparator,
             entry(ShortcutAction::AddWorkout, kPlan),
             entry("Edit Workout…", kNoShortcut, msg::OpenEditWorkoutDialog{}, kPlan),
             entry("Duplicate Workout…", kNoShortcut, msg::OpenDuplicateWorkoutDialog{}, kPlan),
             entry("Move Workout…", kNoShortcut, msg::OpenMoveWorkoutDialog{}, kPlan),
             entry("Import Workout…", kNoShortcut, msg::OpenImportWorkoutDialog{}, kPlan),
             kSeparator,
             entry("Competitions…", kNoShortcut, msg::OpenCompetitionsDialog{}, kPlan),
             entry("User Profile…", kNoShortcut, msg::OpenUserDialog{}, kAlways),
         }},
        {QStringLiteral("View"),
         {
             entry("Filter Plan…", kNoShortcut, msg::OpenFilterDialog{}, kPlan),
             entry(ShortcutAction::GoToToday, kPlan),
             kSeparator,
             entry("Plan Summary", kNoShortcut, msg::OpenSummaryDialog{}, kPlan),
             entry("Block Detail…", kNoShortcut, msg::OpenBlockSummaryDialog{}, kPlan),
             entry("Calendar", kNoShortcut, msg::OpenCalendarDialog{}, kPlan),
         }},
        {QStringLiteral("Tools"),
         {
             entry("Validate Plan", kNoShortcut, msg::OpenPlanValidationDialog{}, kPlan),
             entry(ShortcutAction::OpenProgress, kPlan),
             entry("Fix Activity Times", kNoShortcut, msg::FixActivityTimes{}, kPlan),
             kSeparator,
             entry("Link Garmin Activity…", kNoShortcut, msg::OpenLinkGarminActivityDialog{}, kPlan),
             entry(ShortcutAction::MatchRuns, kPlan),
             entry("Download Garmin Activities", kNoShortcut, msg::StartGarminDownload{}, kAlways),
             kSeparator,
             entry("Calculators", kNoShortcut, msg::OpenCalculator{}, kAlways),
             kSeparator,
             entry(ShortcutAction::OpenSettings, kAlways),
         }},
        {QStringLiteral("Help"),
         {
             entry(ShortcutAction::OpenManual, kAlways),
             entry("About Pacewright", kNoShortcut, msg::OpenAboutDialog{}, kAlways),
         }},
    };
}

}  // namespace

const std::vector<Menu>& menu_tree() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and every caller reads the same tree.
    static const std::vector<Menu> tree = build_tree();
    return tree;
}

MenuBar::MenuBar(const Dispatch& dispatch) {
    // The keys are recognised for every window in one place; the menu only
    // shows their labels, so it must not claim the keys as shortcuts too.
    setNativeMenuBar(false);
    for (const Menu& menu : menu_tree()) {
        // Alt with the first letter opens a menu, as in every Qt program.
        QMenu* drop_down = addMenu(QLatin1Char('&') + menu.title);
        // At least this wide, and as wide as its longest entry with its keys.
        drop_down->setMinimumWidth(kMenuWidth);
        for (const auto& item : menu.items) {
            if (!item) {
                drop_down->addSeparator();
                continue;
            }
            // Text after a tab is drawn as the shortcut column without
            // binding the keys.
            QString text = item->label;
            // Without a shortcut no tab is added, and the whole text is the label; entry() relies
            // on this when it cuts at the first tab.
            if (item->shortcut) text += QLatin1Char('\t') + *item->shortcut;
            QAction* action = drop_down->addAction(text);
            // Dispatcher and message are captured by copy, since the connection outlives the
            // constructor's parameter. The message is kept, not moved out, because an entry can be
            // triggered many times.
            connect(action, &QAction::triggered, this, [dispatch, message = item->message] { dispatch(message); });
            // Separators never get here, so m_entries holds just what render has to switch. The
            // actions belong to their menus, which belong to the bar, so the pointers stay good as
            // long as the bar does.
            m_entries.push_back({action, item->enabled_when});
        }
    }
    // F10 opens the first menu. The shortcut belongs to the bar, so it is
    // off while the bar is (under an open dialog).
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // Works wherever the focus is within the bar's window, but not from another top-level window.
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, [this] {
        // first() must not be called on an empty list.
        if (!actions().isEmpty()) setActiveAction(actions().first());
    });
}

// With a plan open and an empty history the facts are {true, false, false}: the PlanOpen entries
// go on, Undo and Redo stay off, and Always entries are on in any case. Actions already in the
// right state are not touched.
void MenuBar::render(const EnablingFacts& facts) {
    for (const Entry& entry : m_entries) {
        const bool enabled = holds(entry.enabled_when, facts);
        if (entry.action->isEnabled() != enabled) entry.action->setEnabled(enabled);
    }
}

// Compares only what stands before the tab, so an action reading "Find", tab, "Ctrl+F" is found as
// "Find". The match is exact, a closing "…" included. If two entries share a label, the first in
// menu order is returned; an unknown label gives nullptr.
QAction* MenuBar::entry(const QString& label) const {
    for (const Entry& entry : m_entries)
        if (entry.action->text().section(QLatin1Char('\t'), 0, 0) == label) return entry.action;
    return nullptr;
}

}  // namespace gui::menubar
