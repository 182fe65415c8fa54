// cindervale-devsite: the development site on 127.0.0.1 (default port 8888).
#include <cstdio>
#include <exception>

#include <QCommandLineParser>
#include <QGuiApplication>

#include "DevSite.h"

// Returns 2 for a bad port, 1 when the site cannot be made or cannot listen, and otherwise the
// event loop's exit status.
int main(int argc, char** argv) {
    // Pictures are drawn with QPainter; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable above has to be set
    // before it.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName("cindervale-devsite");

    QCommandLineParser parser;
    parser.setApplicationDescription("Cindervale Lake development site (loopback only)");
    parser.addHelpOption();
    parser.addOption({"port", "Port to listen on (default 8888, 0 = any free port).", "N", "8888"});
    parser.addOption({"data", "Sample data directory.", "DIR", QStringLiteral(CVL_DEVSITE_DATA_DIR)});
    parser.process(app);

    bool ok = false;
    const uint port = parser.value("port").toUInt(&ok);
    // Text that is no number, or a negative one, leaves ok false. 70000 does parse, but the cast
    // to quint16 below would turn it into 4464, hence the range check.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "cindervale-devsite: bad port %s\n", qPrintable(parser.value("port")));
        return 2;
    }

    try {
        cvl::devsite::DevSite site(parser.value("data"));
        if (!site.listen(quint16(port))) {
            std::fprintf(stderr, "cindervale-devsite: cannot listen on 127.0.0.1:%u\n", port);
            return 1;
        }
        QObject::connect(&site, &cvl::devsite::DevSite::called, [](const QString& line) {
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        });
        // With port 0 the number is settled only by listening, so the address comes from the site,
        // not the option.
        std::printf("Cindervale Lake development site on %s/\n", qPrintable(site.baseUrl().toString()));
        std::fflush(stdout);
        return app.exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cindervale-devsite: %s\n", e.what());
        return 1;
    }
}
