#pragma once

namespace dravent {

/// Shows the results of one system: its result texts, the project's, and the graphs.
class TSystemResultsView {
public:
    virtual ~TSystemResultsView() = default;
    /// `PresentCase` is the calculation method compared with the drive (3: present control).
    virtual void ShowSystemResults(int SystemNumber, int PresentCase) = 0;
};

} // namespace dravent
