/*
 * Builds the form for editing an athlete's profile as text drafts and keeps it in step with the
 * application state. Each input sends its raw text as a message when edited; nothing is parsed or
 * checked here. In the other direction, each input adds a binding, a function that copies the
 * matching draft from app.athlete.drafts back into the widget. user_dialog gathers these bindings
 * in one shared list while the widgets are built, then joins them into the view and renders once
 * before returning.
 */
#include "gui/dialogs/dialogs.h"

#include <memory>

#include <QLabel>
#include <QPushButton>

#include "gui/kit/form_widgets.h"
#include "gui/kit/layout.h"
#include "gui/kit/render_helpers.h"

namespace gui {
namespace {

using form::Bindings;
using DraftText = std::string app::UserDrafts::*;
using ZoneColumn = app::ZoneColumnTexts app::UserDrafts::*;

// Shared by the heading row and the zone rows of zone_table, so headings stay above their columns.
constexpr int kZoneLabelWidth = 48;
constexpr int kZoneCellWidth = 100;
// Heart rates, paces and times: every one of them fits, and they line up.
constexpr int kValueFieldWidth = 120;

// WholeLine leaves the input's width to the layout, for free text such as the name; Value pins it
// to kValueFieldWidth.
enum class FieldWidth { WholeLine, Value };

// A text input that shows one draft and reports every edit as `Changed`.
template <class Changed>
QWidget* draft_row(const QString& label, const QString& placeholder, DraftText field, const Dispatch& dispatch,
                   Bindings& bindings, FieldWidth width = FieldWidth::Value) {
    // The callback runs long after this function has returned, so it holds its own copy of
    // dispatch. Changed must be constructible from a single string in braces.
    auto* edit = form::text_input(placeholder, [dispatch](const std::string& text) { dispatch(Changed{text}); });
    if (width == FieldWidth::Value) edit->setFixedWidth(kValueFieldWidth);
    // The draft is named by a pointer to member and looked up in the app passed to each render, so
    // the binding never holds on to an old state.
    bindings.push_back([edit, field](const app::App& app) { set_text(edit, qt_text(app.athlete.drafts.*field)); });
    return layout::form_row(label, edit);
}

// One input of the zone table. Unlike draft_row, its message also carries the zero-based row,
// because one message type serves a whole column.
template <class Changed>
QLineEdit* zone_cell(std::size_t row, const QString& column_name, const QString& placeholder, ZoneColumn column,
                     const Dispatch& dispatch, Bindings& bindings) {
    auto* edit = form::text_input(placeholder, [row, dispatch](const std::string& text) {
        dispatch(Changed{row, text});
    });
    edit->setFixedWidth(kZoneCellWidth);
    // The column headings are separate labels, so the input needs a name of its own for screen
    // readers. Row 0 with "Min HR" becomes "Z1 Min HR".
    edit->setAccessibleName(QStringLiteral("Z%1 %2").arg(row + 1).arg(column_name));
    // The column picks one array of texts and the row one entry in it, so row must stay below
    // app::kUserZoneCount.
    bindings.push_back(
        [edit, row, column](const app::App& app) { set_text(edit, qt_text((app.athlete.drafts.*column)[row])); });
    return edit;
}

// Returns the same label, so the width can be set inside the braced widget lists below.
QLabel* fixed_width(QLabel* label, int width) {
    label->setFixedWidth(width);
    return label;
}

// Lays out the heading row and then one row per zone. The four inputs of a row differ only in
// their message type and draft column, and the two must be changed together: a mismatched pair
// would show one draft while editing another.
QWidget* zone_table(const Dispatch& dispatch, Bindings& bindings) {
    std::vector<QWidget*> rows{form::left_row({fixed_width(layout::plain_text("Zone"), kZoneLabelWidth),
                                               fixed_width(layout::plain_text("Min HR"), kZoneCellWidth),
                                               fixed_width(layout::plain_text("Max HR"), kZoneCellWidth),
                                               fixed_width(layout::plain_text("Min Pace"), kZoneCellWidth),
                                               fixed_width(layout::plain_text("Max Pace"), kZoneCellWidth)},
                                              10)};
    using app::UserDrafts;
    // Rows count from zero in messages and drafts but from one on screen: row 4 is labelled Z5.
    for (std::size_t row = 0; row < app::kUserZoneCount; ++row) {
        rows.push_back(
            form::left_row({fixed_width(layout::plain_text(QStringLiteral("Z%1").arg(row + 1)), kZoneLabelWidth),
                            zone_cell<msg::UserZoneMinHeartRateChanged>(
                                row, "Min HR", "min bpm", &UserDrafts::zone_min_heart_rates, dispatch, bindings),
                            zone_cell<msg::UserZoneMaxHeartRateChanged>(
                                row, "Max HR", "max bpm", &UserDrafts::zone_max_heart_rates, dispatch, bindings),
                            zone_cell<msg::UserZoneMinPaceChanged>(row, "Min Pace", "min/km",
                                                                   &UserDrafts::zone_min_paces, dispatch, bindings),
                            zone_cell<msg::UserZoneMaxPaceChanged>(row, "Max Pace", "min/km",
                                                                   &UserDrafts::zone_max_paces, dispatch, bindings)},
                           10));
    }
    return layout::column(rows, 8);
}

// Creates the sections in display order and fills bindings as a side effect, so the list is
// complete only once this returns.
QWidget* body(const Dispatch& dispatch, Bindings& bindings) {
    using app::UserDrafts;
    const auto pair = [](QWidget* left, QWidget* right) { return layout::form_pairs({left, right}); };
    QLabel* error = form::wrapped(layout::error_text({}));
    // The label exists from the start and is only shown or hidden, so an error can come and go
    // without rebuilding the form. Without an error the old text is cleared as well.
    bindings.push_back([error](const app::App& app) {
        const auto& text = app.athlete.error;
        set_visible(error, text.has_value());
        set_text(error, qt_text(text.value_or("")));
    });
    return form::top_column(
        {layout::section("Profile", {draft_row<msg::UserNameChanged>("Name:", "User Name", &UserDrafts::name, dispatch,
                                                                     bindings, FieldWidth::WholeLine)}),
         layout::section(
             "Physiology",
             {pair(draft_row<msg::UserMaxHeartRateChanged>("Max heart rate (bpm):", "180", &UserDrafts::max_heart_rate,
                                                           dispatch, bindings),
                   draft_row<msg::UserRestingHeartRateChanged>("Resting heart rate (bpm):", "50",
                                                               &UserDrafts::resting_heart_rate, dispatch, bindings)),
              pair(draft_row<msg::UserLactate2mmolChanged>("Lactate 2mmol (mm:ss):", "04:30",
                                                           &UserDrafts::lactate_2mmol, dispatch, bindings),
                   draft_row<msg::UserLactate3mmolChanged>("Lactate 3mmol (mm:ss):", "05:30",
                                                           &UserDrafts::lactate_3mmol, dispatch, bindings))}),
         layout::section(
             "Personal Bests",
             {pair(draft_row<msg::UserPB1kmChanged>("1 km (mm:ss):", "03:30", &UserDrafts::pb_1km, dispatch, bindings),
                   draft_row<msg::UserPB5kmChanged>("5 km (mm:ss):", "18:00", &UserDrafts::pb_5km, dispatch, bindings)),
              pair(draft_row<msg::UserPB10kmChanged>("10 km (mm:ss):", "37:00", &UserDrafts::pb_10km, dispatch,
                                                     bindings),
                   draft_row<msg::UserPBHalfMarathonChanged>("Half marathon (mm:ss):", "01:21:00",
                                                             &UserDrafts::pb_half_marathon, dispatch, bindings)),
              draft_row<msg::UserPBFullMarathonChanged>("Marathon (mm:ss):", "02:50:00", &UserDrafts::pb_full_marathon,
                                                        dispatch, bindings)}),
         layout::section("Training Zones (1-5)", {zone_table(dispatch, bindings)}), error},
        10);
}

}  // namespace

// The order matters: body fills the list while the frame is being built, form::all_of then turns
// it into the view's render function, and the first render puts the current drafts into inputs
// that were created without values.
DialogView user_dialog(const app::App& app, const Dispatch& dispatch) {
    // Shared ownership, because the view goes on using the list after this function returns.
    auto bindings = std::make_shared<Bindings>();
    QWidget* frame = layout::dialog(layout::DialogSize::Large,
                                    layout::dialog_header("User Profile", {}, msg::CloseModal{}, dispatch),
                                    layout::dialog_body(body(dispatch, *bindings)),
                                    layout::dialog_actions({layout::modal_button("Load", msg::LoadUserFile{}, dispatch),
                                                            layout::modal_button("Save", msg::SaveUser{}, dispatch)}));
    DialogView view{frame, form::all_of(bindings)};
    view.render(app);
    return view;
}

}  // namespace gui
