/*
 * Gives the data tests their access to the built pictures and to the generator. The loaders
 * resolve names through DataPath against the build's data folder, while RunGenerator starts the
 * tool as a separate process. Nothing here keeps state between calls.
 */
#include "generated_data.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>

namespace dromly::test {

QString Name(std::string_view file) {
    return QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

QString DataPath(const QString& file) {
    return QDir(DROMLY_DATA_DIR).filePath(file);
}

// RGB32 drops alpha, so pictures compare by colour alone; a file that fails to load gives a null
// image.
QImage LoadData(const QString& file) {
    return QImage(DataPath(file)).convertToFormat(QImage::Format_RGB32);
}

QByteArray ReadData(const QString& file) {
    QFile f(DataPath(file));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The caller must keep `at` + 4 within the bytes, since nothing checks it here.
quint32 U32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 U16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

bool RunGenerator(const QStringList& args, QString* said) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets the generator run on a machine without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.start(DROMLY_DATA_TOOL, args);
    // False after a minute's wait or when the tool could not start.
    const bool finished = process.waitForFinished(60000);
    if (said) *said = QString::fromLocal8Bit(process.readAllStandardError());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Ranges from 0 to about 441.7, black against white.
double ColourDistance(QRgb a, QRgb b) {
    const double dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return std::sqrt(dr * dr + dg * dg + db * db);
}

double MeanDistance(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            sum += ColourDistance(a.pixel(x, y), b.pixel(x, y));
        }
    }
    return sum / (a.width() * a.height());
}

}  // namespace dromly::test
