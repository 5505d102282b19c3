/*
 * Registers the Liberation Sans faces used by the report's text styles with Qt's font database,
 * once per process, from the first of two system font folders that yields any face.
 */
#include "report/ReportFonts.h"

#include <QFile>
#include <QFontDatabase>

namespace dravent::gui {

bool LoadReportFonts() {
    // The static local runs the lambda on the first call only; later calls return that first
    // answer, even false.
    static const bool Loaded = [] {
        const char* Folders[] = {"/usr/share/fonts/truetype/liberation2",
                                 "/usr/share/fonts/truetype/liberation"};
        const char* Files[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                               "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"};
        int Count = 0;
        for (const char* Folder : Folders) {
            for (const char* File : Files) {
                const QString Path = QString::fromLatin1(Folder) + '/' + QLatin1String(File);
                if (QFile::exists(Path) && QFontDatabase::addApplicationFont(Path) >= 0)
                    ++Count;
            }
            // A folder that loaded any face ends the search, so the second folder is read only
            // when the first loaded none.
            if (Count > 0)
                break;
        }
        return Count > 0;
    }();
    return Loaded;
}

} // namespace dravent::gui
