// Lints the app's QML modules with qmllint and fails on every warning but the few that
// Qt 6.4's tooling gives for code that is right:
//  - a property of a C++ object that a layout is handed as a QtObject (a screen, a control,
//    the stage, the style sheet): `Property "x" not found on type "QObject"`;
//  - unqualified access to the app's context properties (`stage`, `appStyle`) or to an id
//    of the same file (6.4 flags an enclosing component's ids inside delegates);
//  - Qt.size() typed as QSizeF and QUrl's toString(), which 6.4's type info lacks.
//
//   qmllint_check <qmllint> <import dir>... -- <qml file>...
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

namespace {

const QStringList contextProperties{QStringLiteral("stage"), QStringLiteral("appStyle")};

bool knownGap(const QString& message) {
    static const QRegularExpression untypedObject(QStringLiteral(R"(^Property "\w+" not found on type "QObject"$)"));
    return untypedObject.match(message).hasMatch() ||
           message == QLatin1String("Cannot assign binding of type QSizeF to QSize") ||
           message == QLatin1String(R"(Property "toString" not found on type "QUrl")");
}

// The identifier at a 1-based line and column of the source.
QString identifierAt(const QStringList& lines, int line, int column) {
    if (line < 1 || line > lines.size()) return {};
    static const QRegularExpression word(QStringLiteral(R"(\w+)"));
    const auto m = word.match(lines[line - 1], column - 1, QRegularExpression::NormalMatch,
                              QRegularExpression::AnchorAtOffsetMatchOption);
    return m.hasMatch() ? m.captured() : QString();
}

bool declaresId(const QString& source, const QString& id) {
    return QRegularExpression(QStringLiteral(R"(\bid\s*:\s*%1\b)").arg(id)).match(source).hasMatch();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const qsizetype split = args.indexOf(QStringLiteral("--"));
    if (args.size() < 3 || split < 1) {
        std::fprintf(stderr, "usage: qmllint_check <qmllint> <import dir>... -- <qml file>...\n");
        return 2;
    }
    const QString qmllint = args.takeFirst();
    QStringList lintArgs{QStringLiteral("--bare"), QStringLiteral("--json"), QStringLiteral("-")};
    for (qsizetype i = 0; i < split - 1; ++i) lintArgs << QStringLiteral("-I") << args[i];
    const QStringList files = args.mid(split);
    lintArgs << files;

    QProcess lint;
    lint.start(qmllint, lintArgs);
    if (!lint.waitForFinished(120000) || lint.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "qmllint did not run: %s\n", qPrintable(lint.errorString()));
        return 2;
    }
    QJsonParseError error;
    const QJsonDocument report = QJsonDocument::fromJson(lint.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError) {
        std::fprintf(stderr, "qmllint gave no report: %s\n", qPrintable(error.errorString()));
        return 2;
    }

    int failures = 0, accepted = 0;
    const QJsonArray reported = report.object().value(QStringLiteral("files")).toArray();
    for (const QJsonValue& entry : reported) {
        const QJsonObject file = entry.toObject();
        const QString name = file.value(QStringLiteral("filename")).toString();
        if (!file.value(QStringLiteral("success")).toBool(true) && file.value(QStringLiteral("warnings")).toArray().isEmpty()) {
            std::printf("%s: qmllint failed on the file\n", qPrintable(name));
            ++failures;
        }
        QFile in(name);
        const QString source = in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
        const QStringList lines = source.split(QLatin1Char('\n'));
        for (const QJsonValue& w : file.value(QStringLiteral("warnings")).toArray()) {
            const QJsonObject warning = w.toObject();
            const QString type = warning.value(QStringLiteral("type")).toString();
            if (type != QLatin1String("warning") && type != QLatin1String("critical")) continue;
            const QString message = warning.value(QStringLiteral("message")).toString();
            const int line = warning.value(QStringLiteral("line")).toInt();
            const int column = warning.value(QStringLiteral("column")).toInt();
            bool ok = knownGap(message);
            if (!ok && message == QLatin1String("Unqualified access")) {
                const QString id = identifierAt(lines, line, column);
                ok = !id.isEmpty() && (contextProperties.contains(id) || declaresId(source, id));
            }
            if (ok) {
                ++accepted;
                continue;
            }
            ++failures;
            std::printf("%s:%d:%d: %s\n", qPrintable(name), line, column, qPrintable(message));
        }
    }
    std::printf("%lld files, %d warnings left, %d known gaps of the tooling\n",
                static_cast<long long>(reported.size()), failures, accepted);
    return failures == 0 && reported.size() == files.size() ? 0 : 1;
}
