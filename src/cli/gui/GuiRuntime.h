#pragma once

#include <QGuiApplication>

#include <memory>

namespace dravent::cli {

/// The Qt application the drawing commands need, without a display: the offscreen platform is
/// used unless the caller named one. The report fonts are loaded once it exists.
class TGuiRuntime {
public:
    TGuiRuntime();
    ~TGuiRuntime();

private:
    int Argc = 1;
    char Name[12] = "dravent-cli";
    char* Argv[2] = {Name, nullptr};
    std::unique_ptr<QGuiApplication> App;
};

} // namespace dravent::cli
