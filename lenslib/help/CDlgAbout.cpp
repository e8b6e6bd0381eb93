#include "CDlgAbout.h"

// What the form's generated code names, included first so that it is
// declared outside the namespace below.
#include <Widgets.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

// The host program's about box has a form of the same name and context: in
// a program that links both, the two generated classes would be one, and one
// box would be built with the other's form.
namespace pendrik {
#include "ui_CDlgAboutClass.h"
} // namespace pendrik

CDlgAbout::CDlgAbout(QWidget *parent)
    : KavrinGUIToolkit::CBaseDialog(parent), m_form(std::make_unique<pendrik::Ui::CDlgAboutClass>())
{
    setObjectName(QStringLiteral("CDlgAbout"));
    m_form->setupUi(GetSetUpUiWidget());
    setFixedSize(520, 200);
    SetCloseBtnVisible(true);
    SetTitle(tr("About"));
    m_form->pLabelAboutLens->setText(versionText());
    connect(m_form->m_pOkBtn, &QPushButton::clicked, this, &QDialog::accept);
}

CDlgAbout::~CDlgAbout() = default;

unsigned int CDlgAbout::buildNumberFromDate(const QByteArray &date)
{
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QByteArray monthName = date.left(3);
    QByteArray month = monthName;
    for (int i = 0; i < 12; ++i) {
        if (monthName == months[i]) {
            month = QByteArray::number(i + 1).rightJustified(2, '0');
            break;
        }
    }
    const int day = date.mid(4, 2).trimmed().toInt();
    const QByteArray dayText = QByteArray::number(day).rightJustified(2, '0');
    const QByteArray year = date.mid(7, 4);
    bool ok = false;
    const unsigned int number = (year + month + dayText).toUInt(&ok, 10);
    return ok ? number : 0;
}

unsigned int CDlgAbout::buildNumber()
{
    return buildNumberFromDate(QByteArray(__DATE__));
}

QString CDlgAbout::versionText()
{
    return tr(" v1.00.02.07") + QStringLiteral(" Build") + QString::number(buildNumber());
}
