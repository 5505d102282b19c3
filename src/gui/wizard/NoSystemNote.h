#pragma once

class QLabel;

namespace dravent::gui {

class TWizardContext;

/// The text a results or graph page shows while the project holds no system.
inline constexpr char NoSystemText[] = "No system is defined.";

/// A label that says `NoSystemText` while the project holds no system and hides itself once
/// one is there. It follows the result labels and the graphs; screen readers hear it as it
/// appears (a live status text).
QLabel* MakeNoSystemNote(TWizardContext& Context);

} // namespace dravent::gui
