#pragma once

#include "session/ProjectLifecycle.h"

#include <QDialog>

class QComboBox;

namespace dravent::gui {

class TShellServices;

/// The project-type dialog that starts a new project: a single-system project for the chosen
/// application, or a multi-system project.
class TNewProjectDialog : public QDialog, public TProjectTypeDialog {
    Q_OBJECT
public:
    TNewProjectDialog(TShellServices& Shell, QWidget* Parent = nullptr);

    bool AskProjectType(int& ProjectType, int& ApplicationType) override;

    /// Left "&Start": false when no application is selected.
    bool SetUpSingleSystemProject();
    void SetUpMultiSystemProject();

    int ProjectType = -1;
    int NewApplicationType = -1;
    bool NewProjectAccepted = false;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QComboBox* SystemSelect = nullptr;
};

} // namespace dravent::gui
