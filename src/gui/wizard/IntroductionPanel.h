#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace dravent::gui {

/// The welcome panel shown before the steps: the five steps by title, whether to show the
/// panel again, and Start, Help and Main Menu.
class TIntroductionPanel : public QWidget {
    Q_OBJECT
public:
    explicit TIntroductionPanel(QWidget* Parent = nullptr);

    /// The titles of Steps 1 and 3 (they depend on the project type).
    void SetStepTitles(const QString& Step1, const QString& Step3);
    bool ShowIntroductionChecked() const;
    void SetShowIntroductionChecked(bool Checked);

signals:
    void StartRequested();
    void HelpRequested();
    void MainMenuRequested();

private:
    QCheckBox* ShowIntroduction = nullptr;
    // The titles of Steps 1 and 3 change with the project type.
    QLabel *Step1Title = nullptr, *Step3Title = nullptr;
};

} // namespace dravent::gui
