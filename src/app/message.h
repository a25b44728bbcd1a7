#pragma once

#include "app/activity_times/activity_times_messages.h"
#include "app/calculator/calculator_messages.h"
#include "app/calendar/calendar_messages.h"
#include "app/commands/commands_messages.h"
#include "app/competitions/competitions_messages.h"
#include "app/dialogs/dialogs_messages.h"
#include "app/exports/exports_messages.h"
#include "app/filter/filter_messages.h"
#include "app/find/find_messages.h"
#include "app/garmin/garmin_messages.h"
#include "app/import/import_messages.h"
#include "app/manual/manual_messages.h"
#include "app/match_runs/match_runs_messages.h"
#include "app/one_of.h"
#include "app/placement/placement_messages.h"
#include "app/plan_file/plan_file_messages.h"
#include "app/plan_table/plan_table_messages.h"
#include "app/progress/progress_messages.h"
#include "app/reports/reports_messages.h"
#include "app/settings/settings_messages.h"
#include "app/type_list.h"
#include "app/user/user_messages.h"
#include "app/windows/windows_messages.h"
#include "app/workout_dialogs/workout_dialogs_messages.h"

namespace app {

// Everything that can happen: each feature's messages.
using Message =
    OneOfList<ConcatT<DialogMessages, PlanFileMessages, PlanHeaderMessages, WindowMessages, ManualMessages,
                      PlanTableMessages, CalendarMessages, KeyboardMessages, WorkoutDialogMessages, CompetitionMessages,
                      UserMessages, SettingsMessages, FilterMessages, FindMessages, ReportMessages, ExportMessages,
                      ActivityTimesMessages, ImportMessages, GarminDownloadMessages, GarminLinkMessages,
                      MatchRunsMessages, PlacementMessages, CalculatorMessages, ProgressMessages>>;

}  // namespace app
