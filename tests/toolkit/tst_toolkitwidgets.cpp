// The toolkit's widgets: the validators, the message box and its responder, where a validation tip
// stands, the base dialog, the table widget and the combo box.
#include <BaseDialog.h>
#include <TableWidget.h>
#include <ToolTip.h>
#include <Validators.h>
#include <WarningDlg.h>
#include <Widgets.h>

#include "TipPlace.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace KavrinGUIToolkit;

// Qt Test runs each private slot as a test function; a slot whose name ends in _data fills the
// rows for the slot of the same name, which then runs once per row.
class TestToolkitWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every test function, so a responder, the message history or a
    // tip left showing by one test cannot reach the next one.
    void cleanup();

    void intValidator_data();
    void intValidator();
    void intValidatorInALineEditRefusesOutOfRange();
    void regExpValidator_data();
    void regExpValidator();

    void responderAnswersWithoutShowing_data();
    void responderAnswersWithoutShowing();
    void realQuestionConfirmedByItsButton();
    void realQuestionCancelledByCloseButton();

    void toolTipShowsAndHides();
    void toolTipStandsBesideItsField_data();
    void toolTipStandsBesideItsField();
    void toolTipLeavesTheWindowsInputsInSight_data();
    void toolTipLeavesTheWindowsInputsInSight();
    void toolTipInAFullTableStandsJustAboveItsCell();
    void toolTipAsksOnlyTheRowsInSight();
    void toolTipAtAPointOfNoFieldStandsThere();
    void baseDialogTitleAndCloseButton();
    void closeButtonShowsACrossAndSaysClose();
    void tableWidgetRows();
    void comboBoxAddItem();
};

void TestToolkitWidgets::cleanup()
{
    // The realQuestion tests expect a real modal dialog to appear, so the responder set by
    // responderAnswersWithoutShowing must be gone before they run.
    CWarningDlg::SetResponder({});
    CWarningDlg::ClearHistory();
    CToolTip::HideTipImmediately();
}

void TestToolkitWidgets::intValidator_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");

    // The states are kept as int because the column holds int, and the test compares them with
    // int(v.validate(...)).
    const int inv = QValidator::Invalid, mid = QValidator::Intermediate,
              ok = QValidator::Acceptable;
    QTest::newRow("0 in a 1 to 1000 field is refused") << 1 << 1000 << QStringLiteral("0") << inv;
    QTest::newRow("5000 in a 1 to 1000 field is refused")
        << 1 << 1000 << QStringLiteral("5000") << inv;
    QTest::newRow("1000 in a 1 to 1000 field stands") << 1 << 1000 << QStringLiteral("1000") << ok;
    QTest::newRow("1 in a 1 to 1000 field stands") << 1 << 1000 << QStringLiteral("1") << ok;
    // 5 lies inside the range, yet "05" is expected to be refused outright, not left as
    // Intermediate.
    QTest::newRow("a leading zero is refused") << 1 << 1000 << QStringLiteral("05") << inv;
    QTest::newRow("letters are refused") << 1 << 1000 << QStringLiteral("1a") << inv;
    QTest::newRow("a minus sign in a positive field is refused")
        << 1 << 1000 << QStringLiteral("-1") << inv;
    // Empty text is Intermediate, so a user may clear the field while typing without the editor
    // blocking it.
    QTest::newRow("empty text may still be typed") << 1 << 1000 << QString() << mid;
    // "3" is below 32 but can still become a value from 32 to 16384 as digits are added, so it is
    // Intermediate; "16385" is already too large and more digits only make it larger, so it is
    // Invalid.
    QTest::newRow("3 may still grow into a 32 to 16384 field")
        << 32 << 16384 << QStringLiteral("3") << mid;
    QTest::newRow("16385 is beyond a 32 to 16384 field")
        << 32 << 16384 << QStringLiteral("16385") << inv;
    QTest::newRow("99999 fits a 1 to 99999 field") << 1 << 99999 << QStringLiteral("99999") << ok;
    QTest::newRow("0 fits a 0 to 100 field") << 0 << 100 << QStringLiteral("0") << ok;
    QTest::newRow("101 is beyond a 0 to 100 field") << 0 << 100 << QStringLiteral("101") << inv;
    // A lone minus is Intermediate only where the bottom is negative; in the 1 to 1000 row above,
    // "-1" is Invalid.
    QTest::newRow("a lone minus may start a negative number")
        << -50 << 50 << QStringLiteral("-") << mid;
    QTest::newRow("-51 is below a -50 to 50 field") << -50 << 50 << QStringLiteral("-51") << inv;
    QTest::newRow("-5 is inside a -50 to 50 field") << -50 << 50 << QStringLiteral("-5") << ok;
    // Eleven digits go past what an int holds, so the text is refused rather than compared with
    // the range.
    QTest::newRow("an eleven-digit number is refused")
        << 1 << 1000 << QStringLiteral("12345678901") << inv;
}

void TestToolkitWidgets::intValidator()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, text);
    QFETCH(int, state);

    // pos is passed because validate takes the cursor position by reference; the second check
    // requires IsAcceptable to agree with validate exactly when the state is Acceptable.
    CIntValidator v(bottom, top);
    int pos = 0;
    QCOMPARE(int(v.validate(text, pos)), state);
    QCOMPARE(v.IsAcceptable(text), state == QValidator::Acceptable);
}

void TestToolkitWidgets::intValidatorInALineEditRefusesOutOfRange()
{
    CLineEdit edit;
    // The edit is the validator's parent, so the validator is deleted together with the edit.
    edit.setValidator(new CIntValidator(1, 1000, &edit));
    edit.show();
    // QLineEdit drops any keystroke that would make its text Invalid. Typing "5000" leaves "500"
    // because "5000" is above 1000, and typing "0" alone leaves the field empty.
    QTest::keyClicks(&edit, QStringLiteral("5000"));
    QCOMPARE(edit.text(), QStringLiteral("500"));
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("0"));
    QCOMPARE(edit.text(), QString());
}

void TestToolkitWidgets::regExpValidator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    // The 32 given to the constructor is the maximum length: 32 characters are accepted and 33 are
    // refused, whatever the characters are.
    QTest::newRow("32 characters stand")
        << QString(32, QLatin1Char('a')) << int(QValidator::Acceptable);
    QTest::newRow("33 characters are refused")
        << QString(33, QLatin1Char('a')) << int(QValidator::Invalid);
    QTest::newRow("a slash in a remark stands")
        << QStringLiteral("east/west") << int(QValidator::Acceptable);
    // Non-Latin text and punctuation such as a slash are allowed, while control characters such as
    // a tab or a new line are refused.
    QTest::newRow("Chinese text stands")
        << QStringLiteral("营业大厅") << int(QValidator::Acceptable);
    QTest::newRow("a tab is refused") << QStringLiteral("a\tb") << int(QValidator::Invalid);
    QTest::newRow("a new line is refused") << QStringLiteral("a\nb") << int(QValidator::Invalid);
}

void TestToolkitWidgets::regExpValidator()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    CRegExpValidator v(32);
    int pos = 0;
    QCOMPARE(int(v.validate(text, pos)), state);
}

void TestToolkitWidgets::responderAnswersWithoutShowing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expected");
    // The responder's int becomes the result of CheckMessageInfo: 1 stays 1, and every other
    // value, 7 included, comes back as 0.
    QTest::newRow("confirm gives 1") << 1 << 1;
    QTest::newRow("cancel gives 0") << 0 << 0;
    QTest::newRow("any other answer is no confirmation") << 7 << 0;
}

void TestToolkitWidgets::responderAnswersWithoutShowing()
{
    QFETCH(int, answer);
    QFETCH(int, expected);
    QString asked;
    // The lambda captures answer and asked by reference. cleanup clears the responder after this
    // test, so it is never called once these locals are gone.
    CWarningDlg::SetResponder([&](const CWarningDlg::Shown &m) {
        asked = m.title + QLatin1Char('|') + m.text;
        return answer;
    });
    QCOMPARE(CWarningDlg::CheckMessageInfo(QStringLiteral("Hint"), QStringLiteral("Sure?")),
             expected);
    QCOMPARE(asked, QStringLiteral("Hint|Sure?"));
    // A plain message is recorded in History as well. The history holds both calls in order, and
    // the question flag separates the question at index 0 from the message at index 1.
    CWarningDlg::ShowMessageInfo(QStringLiteral("Info"), QStringLiteral("Done."));
    const QList<CWarningDlg::Shown> h = CWarningDlg::History();
    QCOMPARE(h.size(), 2);
    QVERIFY(h.at(0).question);
    QVERIFY(!h.at(1).question);
    QCOMPARE(h.at(1).text, QStringLiteral("Done."));
}

void TestToolkitWidgets::realQuestionConfirmedByItsButton()
{
    // CheckMessageInfo blocks in the dialog's modal loop. A zero-time single shot queues this
    // lambda, so it runs inside that loop, once the dialog is the active modal widget.
    QTimer::singleShot(0, this, [] {
        auto *dlg = qobject_cast<CWarningDlg *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        QCOMPARE(dlg->GetTitle(), QStringLiteral("Hint"));
        QCOMPARE(dlg->GetMessage(), QStringLiteral("Delete it?"));
        // The OK button is found by its object name. If that name changes, the lookup fails.
        auto *ok = dlg->findChild<QPushButton *>(QStringLiteral("CWarningDlgOkBtn"));
        QVERIFY(ok);
        ok->click();
    });
    QCOMPARE(CWarningDlg::CheckMessageInfo(QStringLiteral("Hint"), QStringLiteral("Delete it?")),
             1);
}

void TestToolkitWidgets::realQuestionCancelledByCloseButton()
{
    QTimer::singleShot(0, this, [] {
        auto *dlg = qobject_cast<CWarningDlg *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        // Closing through the title bar's button counts as a cancel, so CheckMessageInfo is
        // expected to return 0.
        dlg->GetCloseBtn()->click();
    });
    QCOMPARE(CWarningDlg::CheckMessageInfo(QStringLiteral("Hint"), QStringLiteral("Delete it?")),
             0);
}

void TestToolkitWidgets::toolTipShowsAndHides()
{
    QFont f;
    f.setPointSize(10);
    // The font is set through a static setter, so it stays in effect for the tests that follow.
    CToolTip::SetFont(f);
    CToolTip::ShowText(QPoint(100, 100), QStringLiteral("Range 1 to 1000"), nullptr);
    QVERIFY(CToolTip::IsShowing());
    QCOMPARE(CToolTip::CurrentText(), QStringLiteral("Range 1 to 1000"));
    // LastPosition reports the point passed to ShowText.
    QCOMPARE(CToolTip::LastPosition(), QPoint(100, 100));
    QCOMPARE(CToolTip::Font().pointSize(), 10);
    CToolTip::HideTipImmediately();
    QVERIFY(!CToolTip::IsShowing());
    QCOMPARE(CToolTip::CurrentText(), QString());
    // Showing empty text must not show a tip, even right after one was hidden.
    CToolTip::ShowText(QPoint(1, 1), QString(), nullptr);
    QVERIFY(!CToolTip::IsShowing());
}

void TestToolkitWidgets::toolTipStandsBesideItsField_data()
{
    // On the tests' 1280 x 1024 screen, a field 120 x 23 whose top-left
    // corner is the tip's point, as a refused value shows it.
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<bool>("clear"); // there is room beside the field
    // A field at 500,400 leaves room on every side, so the tip is expected above it.
    QTest::newRow("in the middle of the screen the tip stands above the field")
        << QPoint(500, 400) << true;
    // At x 1180 the 120-wide field reaches 1300, past the 1280-wide screen, so the tip has to move
    // left to stay on the screen.
    QTest::newRow("at the right edge the tip moves left, still above the field")
        << QPoint(1180, 400) << true;
    // At y 1001 the field's 23 rows end exactly at the screen's bottom edge, 1024.
    QTest::newRow("at the bottom edge the tip stands above the field") << QPoint(500, 1001) << true;
    // At y 0 there is no room above the field, so the tip is expected at its left.
    QTest::newRow("at the top edge the tip stands left of the field") << QPoint(500, 0) << true;
    QTest::newRow("in the top-right corner the tip stands left of the field")
        << QPoint(1160, 0) << true;
    // At 0,0 there is no room above the field or to its left, so the only check made is that the
    // tip stays on the screen.
    QTest::newRow("in the top-left corner the tip stays on the screen") << QPoint(0, 0) << false;
}

void TestToolkitWidgets::toolTipStandsBesideItsField()
{
    QFETCH(QPoint, corner);
    QFETCH(bool, clear);
    // Without a window frame, so the field may touch the screen's edges.
    QLineEdit field;
    field.setWindowFlags(Qt::FramelessWindowHint);
    field.setGeometry(QRect(corner, QSize(120, 23)));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    // The test confirms that the window really stands at the requested corner before judging the
    // tip, because every later check is measured from this point.
    const QPoint point = field.mapToGlobal(QPoint(0, 0));
    QCOMPARE(point, corner);
    CToolTip::ShowText(point, QStringLiteral("Number Range [1~1000]"), nullptr);
    QVERIFY(CToolTip::IsShowing());
    QCOMPARE(CToolTip::LastPosition(), point);
    const QWidget *tip = nullptr;
    // The tip is found among the top-level widgets by its object name and its visibility; if
    // several match, the last one wins.
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("CToolTip") && w->isVisible())
            tip = w;
    }
    QVERIFY(tip);
    // frameGeometry includes any frame, so the whole tip must lie on the screen.
    const QRect shown = tip->frameGeometry();
    const QRect screen = field.screen()->availableGeometry();
    // The expected placements depend on this exact screen size. A different screen fails here,
    // before the placement checks.
    QCOMPARE(screen, QRect(0, 0, 1280, 1024));
    QVERIFY2(screen.contains(shown), qPrintable(QStringLiteral("%1 %2 %3 x %4")
                                                    .arg(shown.x())
                                                    .arg(shown.y())
                                                    .arg(shown.width())
                                                    .arg(shown.height())));
    // The corner leaves no place above or left of the field: being on the
    // screen is all there is to ask.
    if (!clear)
        return;
    // Next to the point, within three pixels, and clear of the field.
    QVERIFY(shown.adjusted(-3, -3, 3, 3).contains(point));
    // The field's rectangle is rebuilt from the point and the field's size, so the tip may not
    // overlap any of its pixels.
    QVERIFY(!shown.intersects(QRect(point, field.size())));
}

namespace {

// TipForm selects the form that showRefusal builds: TableCell refuses a middle row, and
// TableCellInTheLastRow refuses the last row.
enum class TipForm { FieldUnderAField, FieldAtTheRightEdge, TableCell, TableCellInTheLastRow };

// A small form of the kind the program's dialogs are, with one field whose
// value is refused. @p field gets the refused field's global rectangle,
// @p cells the other cells of a table and @p rowAbove its cells in the row
// above, and the tip is shown for it as a refusal does: at its top-left
// corner, with no widget.
std::unique_ptr<QWidget> showRefusal(TipForm kind, QRect &field, QVector<QRect> &cells,
                                     QRect &rowAbove)
{
    auto form = std::make_unique<QWidget>();
    // The grid belongs to the form, so every widget added to it is deleted when the returned
    // unique_ptr goes.
    auto *grid = new QGridLayout(form.get());
    // refused stays null for the table forms. Those forms set field and corner themselves, so the
    // shared code after the switch skips them.
    QWidget *refused = nullptr;
    QPoint corner;
    switch (kind) {
    case TipForm::FieldUnderAField: {
        // The count under the model, the confirm button in the corner.
        grid->addWidget(new QLabel(QStringLiteral("Model:")), 0, 0);
        grid->addWidget(new QComboBox, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Number:")), 1, 0);
        refused = new QLineEdit;
        grid->addWidget(refused, 1, 1);
        // Stretching the empty row 2 pushes the Confirm button down to the bottom row.
        grid->setRowStretch(2, 1);
        grid->addWidget(new QPushButton(QStringLiteral("Confirm")), 3, 1, Qt::AlignRight);
        form->setGeometry(200, 200, 400, 250);
        break;
    }
    case TipForm::FieldAtTheRightEdge: {
        // A short bit-rate field at the right of a row of fields.
        for (int column = 0; column < 3; ++column)
            grid->addWidget(new QLineEdit, 0, column);
        refused = new QLineEdit;
        // A fixed width of 50 keeps the refused field short at the right end of the 420-wide form.
        refused->setFixedWidth(50);
        grid->addWidget(refused, 0, 3);
        grid->setRowStretch(1, 1);
        form->setGeometry(200, 200, 420, 120);
        break;
    }
    case TipForm::TableCell:
    case TipForm::TableCellInTheLastRow: {
        // The last column of a table of streams.
        const int refusedRow = kind == TipForm::TableCell ? 1 : 3;
        auto *table = new QTableWidget(4, 3);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column)
                table->setItem(row, column, new QTableWidgetItem(QStringLiteral("600")));
        }
        grid->addWidget(table, 0, 0);
        form->setGeometry(200, 200, 420, 240);
        // visualRect gives real geometry only once the table is laid out, so the form is shown and
        // exposed before the cells are measured.
        form->show();
        // If the window is never exposed, the function returns without showing a tip, and the
        // caller's IsShowing check then fails.
        if (!QTest::qWaitForWindowExposed(form.get()))
            return form;
        const QRect cell = table->visualRect(table->model()->index(refusedRow, 2));
        field = tipplace::onScreen(table->viewport(), cell);
        corner = field.topLeft();
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QRect rect = tipplace::onScreen(
                    table->viewport(), table->visualRect(table->model()->index(row, column)));
                // cells gets every cell except the refused one, which is 11 of the 12.
                if (row != refusedRow || column != 2)
                    cells << rect;
                // rowAbove starts as an empty QRect, and QRect's | returns the other rectangle
                // when one is empty, so this builds the union of the three cells in the row above.
                if (row == refusedRow - 1)
                    rowAbove |= rect;
            }
        }
        break;
    }
    }
    if (refused) {
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            return form;
        field = tipplace::onScreen(refused);
        corner = field.topLeft();
    }
    // The tip is shown at the corner with no widget, as a refused value shows it.
    CToolTip::ShowText(corner, QStringLiteral("The Bit rate is not valid(range 0 or 32k-16384k)"),
                       nullptr);
    return form;
}

} // namespace

// Declaring the metatype lets QTest::addColumn and QFETCH store TipForm in a data row.
Q_DECLARE_METATYPE(TipForm)

void TestToolkitWidgets::toolTipLeavesTheWindowsInputsInSight_data()
{
    QTest::addColumn<TipForm>("kind");
    QTest::newRow("a count under a model box: the tip covers neither") << TipForm::FieldUnderAField;
    QTest::newRow("a short field at the right edge: the tip stays inside the form")
        << TipForm::FieldAtTheRightEdge;
    QTest::newRow("a cell of the last row of a table: the tip covers no other cell")
        << TipForm::TableCellInTheLastRow;
}

void TestToolkitWidgets::toolTipLeavesTheWindowsInputsInSight()
{
    QFETCH(TipForm, kind);
    QRect field;
    QVector<QRect> cells;
    QRect rowAbove;
    // The form stays alive until the end of the test, so the tip is measured against widgets that
    // are still shown.
    const std::unique_ptr<QWidget> form = showRefusal(kind, field, cells, rowAbove);
    QVERIFY(CToolTip::IsShowing());
    // LastPosition is the point that was asked for, not where the tip ended up. The placement
    // checks below measure the tip itself.
    QCOMPARE(CToolTip::LastPosition(), field.topLeft());
    // Each tipplace check returns an empty string when it passes, or a description of the fault,
    // which is then printed.
    const QString fault = tipplace::misplaced(field, form.get(), cells);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QString far = tipplace::notBeside(field, form.get());
    QVERIFY2(far.isEmpty(), qPrintable(far));
}

void TestToolkitWidgets::toolTipInAFullTableStandsJustAboveItsCell()
{
    // Every cell of the rows above and below takes input, and the table
    // fills the form: no place within a row of the cell is free, so the tip
    // stands just above it, over the row above alone.
    QRect field;
    QVector<QRect> cells;
    QRect rowAbove;
    // TableCell refuses row 1, so rows 0 and 2 are both full of input cells.
    const std::unique_ptr<QWidget> form = showRefusal(TipForm::TableCell, field, cells, rowAbove);
    QVERIFY(CToolTip::IsShowing());
    const QString fault = tipplace::notBeside(field, form.get(), rowAbove);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QRect tip = tipplace::shownTip()->frameGeometry();
    // QRect's bottom is top plus height minus one. For a field whose top is 300, the tip's bottom
    // must therefore be 297, 298 or 299.
    QVERIFY2(tip.bottom() < field.top() && field.top() - tip.bottom() <= 3,
             qPrintable(tipplace::describe(tip)));
}

namespace {

// A long list of cells that take input, which notes the rows whose cells
// were asked what they take.
class LongTable : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A valid parent gets zero rows, which keeps the model a flat table of 100000 rows.
        return parent.isValid() ? 0 : 100000;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(index.row()) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // Every call to flags records its row. asked is mutable because flags is const.
        asked.insert(index.row());
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    mutable QSet<int> asked;
};

} // namespace

void TestToolkitWidgets::toolTipAsksOnlyTheRowsInSight()
{
    QWidget form;
    auto *grid = new QGridLayout(&form);
    auto *table = new QTableView;
    LongTable model;
    table->setModel(&model);
    grid->addWidget(table, 0, 0);
    form.setGeometry(200, 200, 420, 240);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Scrolling row 50000 to the top makes rowAt(0) return that row, and the viewport then shows
    // fewer than 20 rows.
    table->scrollTo(model.index(50000, 0), QAbstractItemView::PositionAtTop);
    const int first = table->rowAt(0);
    const int last = table->rowAt(table->viewport()->height() - 1);
    QCOMPARE(first, 50000);
    QVERIFY(last > first && last < first + 20);
    // The refused cell is column 2 of the second visible row.
    const QRect cell = table->visualRect(model.index(first + 1, 2));

    // The view calls flags while it paints, so the set is cleared first; afterwards it holds only
    // the rows that ShowText itself asked about.
    model.asked.clear();
    CToolTip::ShowText(table->viewport()->mapToGlobal(cell.topLeft()),
                       QStringLiteral("The Bit rate is not valid(range 0 or 32k-16384k)"), nullptr);
    QVERIFY(CToolTip::IsShowing());
    // ShowText must ask at least one row, and every row it asks must be one in sight, between
    // first and last.
    QVERIFY(!model.asked.isEmpty());
    for (const int row : std::as_const(model.asked))
        QVERIFY2(row >= first && row <= last, qPrintable(QString::number(row)));
}

void TestToolkitWidgets::toolTipAtAPointOfNoFieldStandsThere()
{
    // A tip its caller places: over a label, above the field it warns of.
    QWidget form;
    auto *grid = new QGridLayout(&form);
    grid->addWidget(new QLabel(QStringLiteral("Recommended focal length")), 0, 0);
    auto *focus = new QLineEdit;
    grid->addWidget(focus, 1, 0);
    form.setGeometry(200, 200, 300, 120);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The point is 23 pixels right of the field's corner and 27 above it, over the label row. No
    // field lies under it, so the tip is expected to stand exactly there.
    const QPoint point = focus->mapToGlobal(QPoint(23, -27));
    CToolTip::ShowText(point, QStringLiteral("Focal distance should larger than 4mm."), nullptr);
    QVERIFY(CToolTip::IsShowing());
    QCOMPARE(tipplace::shownTip()->frameGeometry().topLeft(), point);
}

void TestToolkitWidgets::baseDialogTitleAndCloseButton()
{
    CBaseDialog dlg;
    dlg.SetTitle(QStringLiteral("About"));
    QCOMPARE(dlg.GetTitle(), QStringLiteral("About"));
    QVERIFY(dlg.GetSetUpUiWidget());
    QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    dlg.show();
    // The visibility checks come after show, because a child of a hidden window never reports
    // itself visible.
    dlg.SetCloseBtnVisible(false);
    QVERIFY(!dlg.GetCloseBtn()->isVisible());
    dlg.SetCloseBtnVisible(true);
    QVERIFY(dlg.GetCloseBtn()->isVisible());
    // A click on the close button is expected to reject the dialog and hide it.
    QTest::mouseClick(dlg.GetCloseBtn(), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!dlg.isVisible());
}

void TestToolkitWidgets::closeButtonShowsACrossAndSaysClose()
{
    CBaseDialog dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QPushButton *close = dlg.GetCloseBtn();
    // Its text says what it does, for whoever shows or reads it instead of
    // the picture...
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    // ...while it looks like a button with a cross on it.
    QPushButton cross(QStringLiteral("\u00D7"), dlg.GetTitleWidget());
    cross.setFixedSize(close->size());
    cross.setFocusPolicy(Qt::NoFocus);
    QCOMPARE(close->grab().toImage(), cross.grab().toImage());
}

void TestToolkitWidgets::tableWidgetRows()
{
    CTableWidget table;
    table.SetColumnCount(2);
    // AddBottomLevelItem returns the index of the new row, starting at 0.
    QCOMPARE(table.AddBottomLevelItem(), 0);
    QCOMPARE(table.AddBottomLevelItem(), 1);
    table.SetText(1, 1, QStringLiteral("L-0412, Orbis"));
    // Row 5 lies beyond the two rows, and the test expects the call to be ignored.
    table.SetText(5, 0, QStringLiteral("ignored"));
    QCOMPARE(table.GetText(1, 1), QStringLiteral("L-0412, Orbis"));
    QVERIFY(!table.currentIndex().isValid());
    table.setCurrentIndex(table.model()->index(1, 0));
    QCOMPARE(table.currentIndex().row(), 1);
    table.Clear();
    // Clear removes the rows but keeps the two columns.
    QCOMPARE(table.RowCount(), 0);
    QCOMPARE(table.model()->columnCount(), 2);
}

void TestToolkitWidgets::comboBoxAddItem()
{
    CComboBox box;
    // The second argument is stored under ToolTipRole, and the third is stored as the item data
    // that itemData(0) returns by default.
    box.AddItem(QStringLiteral("KC-B21"), QStringLiteral("bullet"), 7);
    QCOMPARE(box.count(), 1);
    QCOMPARE(box.itemData(0).toInt(), 7);
    QCOMPARE(box.itemData(0, Qt::ToolTipRole).toString(), QStringLiteral("bullet"));
}

// QTEST_MAIN creates a QApplication before running the tests, which the widget tests need.
QTEST_MAIN(TestToolkitWidgets)
#include "tst_toolkitwidgets.moc"
