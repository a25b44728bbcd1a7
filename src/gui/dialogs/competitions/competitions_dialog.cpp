#include "gui/dialogs/dialogs.h"

#include <memory>

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"
#include "gui/kit/shaped_part.h"

namespace gui {
namespace {

const app::CompetitionDraft& draft_of(const app::App& app) { return app.competitions.draft; }

// One stored competition as its row shows it.
struct ListedCompetition {
    std::string name, date, importance, disciplines;
    bool operator==(const ListedCompetition&) const = default;
};

// Absent without a plan.
using ListShape = std::optional<std::vector<ListedCompetition>>;

ListShape list_shape_of(const app::App& app) {
    const model::Plan* plan = app.current_plan();
    if (!plan) return std::nullopt;
    std::vector<ListedCompetition> rows;
    rows.reserve(plan->m_competitions.size());
    for (const model::Competition& c : plan->m_competitions)
        rows.push_back({c.m_name, util::format_iso_date(c.m_date), std::string(model::display_text(c.m_importance)),
                        c.disciplines_summary()});
    return rows;
}

// A text that takes its share of the row's free width and wraps within it.
QLabel* shared_width_text(const std::string& text) {
    QLabel* label = layout::plain_text(qt_text(text));
    label->setWordWrap(true);
    // A new policy would drop the height-for-width that wrapping gave the
    // label, and its row would take the height of the text wrapped narrow.
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    label->setSizePolicy(policy);
    return label;
}

QWidget* competition_row(std::size_t index, const ListedCompetition& row, const Dispatch& dispatch) {
    auto* widget = new QWidget;
    auto* line = new QHBoxLayout(widget);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    const std::pair<const std::string*, int> shares[] = {
        {&row.name, 2}, {&row.date, 1}, {&row.importance, 1}, {&row.disciplines, 2}};
    for (const auto& [text, share] : shares) line->addWidget(shared_width_text(*text), share, Qt::AlignVCenter);
    QPushButton* edit = layout::modal_button(QStringLiteral("Edit"), msg::EditCompetition{index}, dispatch);
    QPushButton* remove = layout::modal_button(QStringLiteral("Delete"), msg::DeleteCompetition{index}, dispatch);
    // The buttons of every row read alike; say which competition they act on.
    const QString name = row.name.empty() ? QString::fromStdString(row.date) : qt_text(row.name);
    edit->setAccessibleName(QStringLiteral("Edit %1").arg(name));
    remove->setAccessibleName(QStringLiteral("Delete %1").arg(name));
    line->addWidget(edit, 0, Qt::AlignVCenter);
    line->addWidget(remove, 0, Qt::AlignVCenter);
    return widget;
}

BuiltPart build_list(const ListShape& shape, const Dispatch& dispatch) {
    if (!shape) return {{layout::plain_text(QStringLiteral("No plan open"))}, {}};
    if (shape->empty()) return {{layout::hint_text(QStringLiteral("No competitions planned."))}, {}};
    BuiltPart part;
    for (std::size_t i = 0; i < shape->size(); ++i) part.widgets.push_back(competition_row(i, (*shape)[i], dispatch));
    return part;
}

using DisciplineLines = std::vector<std::string>;

DisciplineLines discipline_lines_of(const app::App& app) {
    DisciplineLines lines;
    const auto& disciplines = draft_of(app).disciplines;
    for (std::size_t i = 0; i < disciplines.size(); ++i) lines.push_back(app::discipline_line(i, disciplines[i]));
    return lines;
}

BuiltPart build_disciplines(const DisciplineLines& lines, const Dispatch& dispatch) {
    BuiltPart part;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        QLabel* text = layout::plain_text(qt_text(lines[row]));
        QPushButton* remove =
            layout::modal_button(QStringLiteral("Remove"), msg::RemoveCompetitionDiscipline{row}, dispatch);
        remove->setAccessibleName(QStringLiteral("Remove discipline %1").arg(row + 1));
        QWidget* line = layout::row({text, remove}, 10);
        static_cast<QBoxLayout*>(line->layout())->setStretchFactor(text, 1);
        part.widgets.push_back(line);
    }
    return part;
}

QWidget* new_discipline_row(QLineEdit* distance, const Dispatch& dispatch, form::Bindings& bindings) {
    auto* sport = form::enum_pick_list<model::WorkoutType>(QStringLiteral("Sport"),
                                                           sends<msg::NewCompetitionDisciplineSportChanged>, dispatch);
    sport->setAccessibleName(QStringLiteral("New discipline sport"));
    QPushButton* add =
        layout::modal_button(QStringLiteral("Add Discipline"), msg::AddCompetitionDiscipline{}, dispatch);
    bindings.push_back([sport, distance](const app::App& app) {
        form::show_choice(sport, draft_of(app).new_discipline_sport);
        set_text(distance, qt_text(draft_of(app).new_discipline_distance_text));
    });
    QWidget* fields = layout::row({sport, distance, add}, 10);
    // The distance takes the row's free width, as a lone text field would.
    fields->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    static_cast<QBoxLayout*>(fields->layout())->setStretchFactor(distance, 1);
    return layout::form_row(QStringLiteral("New discipline:"), fields);
}

QWidget* form_section(const Dispatch& dispatch, form::Bindings& bindings,
                      const std::shared_ptr<ShapedPart<DisciplineLines>>& disciplines) {
    QLineEdit* name = form::text_input(QStringLiteral("Competition Name"), [dispatch](const std::string& t) {
        dispatch(msg::NewCompetitionNameChanged{t});
    });
    QLineEdit* date = form::text_input(QStringLiteral("2026-07-01"), [dispatch](const std::string& t) {
        dispatch(msg::NewCompetitionDateChanged{t});
    });
    date->setFixedWidth(form::kNarrowWidth);
    auto* importance = form::enum_pick_list<model::CompetitionImportance>(
        QStringLiteral("Importance"), sends<msg::NewCompetitionImportanceChanged>, dispatch);
    QLineEdit* discipline_distance = form::text_input(
        QStringLiteral("Distance in meters (optional)"),
        [dispatch](const std::string& t) { dispatch(msg::NewCompetitionDisciplineDistanceChanged{t}); });
    discipline_distance->setAccessibleName(QStringLiteral("New discipline distance in meters"));
    QLabel* error = layout::error_text({});
    auto pointer = std::make_shared<form::ErrorPointer>();
    QPushButton* cancel_edit =
        layout::modal_button(QStringLiteral("Cancel Edit"), msg::CancelCompetitionEdit{}, dispatch);
    QPushButton* add = layout::modal_button(QStringLiteral("Add"), msg::AddCompetition{}, dispatch);
    QPushButton* save = layout::modal_button(QStringLiteral("Save"), msg::UpdateCompetition{}, dispatch);

    QWidget* section = layout::section(
        QStringLiteral("Add Competition"),
        {layout::form_row(QStringLiteral("Name:"), name), layout::form_row(QStringLiteral("Date (YYYY-MM-DD):"), date),
         layout::form_row(QStringLiteral("Importance:"), importance),
         layout::subheading(QStringLiteral("Disciplines (in event order)")), disciplines->widget(),
         new_discipline_row(discipline_distance, dispatch, bindings), error,
         layout::dialog_actions({cancel_edit, add, save})});
    auto* title = section->findChild<QLabel*>();
    bindings.push_back([=](const app::App& app) {
        const app::CompetitionDraft& draft = draft_of(app);
        const bool editing = draft.editing.has_value();
        set_text(title, editing ? QStringLiteral("Edit Competition") : QStringLiteral("Add Competition"));
        set_text(name, qt_text(draft.name_text));
        set_text(date, qt_text(draft.date_text));
        form::show_choice(importance, draft.importance);
        disciplines->render(discipline_lines_of(app), app);
        set_visible(error, draft.error.has_value());
        set_text(error, qt_text(draft.error.value_or("")));
        // A date that does not read is the date's fault; the rest are the
        // new discipline's distance.
        QWidget* at_fault = draft.error == app::kDateNotReal ? date : discipline_distance;
        pointer->show(draft.error, at_fault, {date, discipline_distance});
        set_visible(cancel_edit, editing);
        set_visible(add, !editing);
        set_visible(save, editing);
    });
    return section;
}

}  // namespace

DialogView competitions_dialog(const app::App& app, const Dispatch& dispatch) {
    auto list = std::make_shared<ShapedPart<ListShape>>(
        8, [dispatch](const ListShape& shape) { return build_list(shape, dispatch); });
    auto disciplines = std::make_shared<ShapedPart<DisciplineLines>>(
        8, [dispatch](const DisciplineLines& lines) { return build_disciplines(lines, dispatch); });
    auto bindings = std::make_shared<form::Bindings>();
    QWidget* body = form::top_column({layout::section(QStringLiteral("Planned Competitions"), {list->widget()}),
                                      form_section(dispatch, *bindings, disciplines)},
                                     10);
    QWidget* frame =
        layout::dialog(layout::DialogSize::Large,
                       layout::dialog_header(QStringLiteral("Competitions"), {}, msg::CloseModal{}, dispatch),
                       layout::dialog_body(body));
    DialogView view{frame, [list, bindings](const app::App& state) {
                        list->render(list_shape_of(state), state);
                        for (const auto& bind : *bindings) bind(state);
                    }};
    view.render(app);
    return view;
}

}  // namespace gui
