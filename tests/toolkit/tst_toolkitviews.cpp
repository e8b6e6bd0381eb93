// The toolkit's views: clicks on a cell's icons, the header check box that ticks its column, and
// the choice and length editors.
#include <HeaderView.h>
#include <ItemDataRole.h>
#include <TableDelegate.h>
#include <TableView.h>
#include <TreeView.h>
#include <TreeViewWithRightPixmapDelegate.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using namespace KavrinGUIToolkit;

namespace {

// A device-list-like table: column 0 text, column 1 three icons, column 2 a
// delete icon, column 3 a ticked column with a header check box.
QStandardItemModel *makeModel(QObject *parent)
{
    // The model starts with no rows and four columns; the parent deletes it.
    auto *model = new QStandardItemModel(0, 4, parent);
    model->setHorizontalHeaderLabels({QStringLiteral("Type"), QStringLiteral("Config"),
                                      QStringLiteral("Delete"), QStringLiteral("Use")});
    // Marking column 3's header with HeaderCheckBoxRole gives that section a check box. Its
    // starting state, Checked, matches the three ticked cells below.
    model->setHeaderData(3, Qt::Horizontal, true, HeaderCheckBoxRole);
    model->setHeaderData(3, Qt::Horizontal, Qt::Checked, Qt::CheckStateRole);
    for (int row = 0; row < 3; ++row) {
        auto *type = new QStandardItem(QStringLiteral("KC-%1").arg(row));
        auto *config = new QStandardItem;
        config->setEditable(false);
        config->setData(
            QPixmap(QStringLiteral(":/kivui/complex/Images/System/Complex/bit-stream.png")),
            FirstIconRole);
        config->setData(QPixmap(QStringLiteral(":/kivui/complex/Images/System/Complex/record.png")),
                        SecondIconRole);
        // An image that cannot be loaded still gets its slot.
        config->setData(QPixmap(QStringLiteral(":/no/such/picture.png")), ThirdIconRole);
        // The delete cell carries only the second icon role. iconClickReportsItsRoleOnly expects a
        // click on it to report SecondIconRole.
        auto *del = new QStandardItem;
        del->setEditable(false);
        del->setData(QPixmap(QStringLiteral(":/Torvel/Icon/Images/Public/Icon/Delete.png")),
                     SecondIconRole);
        auto *use = new QStandardItem;
        use->setCheckable(true);
        use->setCheckState(Qt::Checked);
        use->setEditable(false);
        model->appendRow({type, config, del, use});
    }
    return model;
}

struct TableFixture
{
    // Fixed 120-pixel columns and a shown, exposed view make the cell rects that click positions
    // are taken from stable.
    TableFixture()
    {
        view.setObjectName(QStringLiteral("view"));
        model = makeModel(&view);
        view.setModel(model);
        view.setItemDelegate(new CTableDelegate(&view));
        view.resize(600, 300);
        for (int c = 0; c < 4; ++c)
            view.setColumnWidth(c, 120);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    /// The centre of @p role's icon slot in a cell, in viewport coordinates.
    QPoint iconCentre(int row, int column, CItemDataRole role) const
    {
        // The view's delegate for this cell is asked for its icon slots within the cell's visual
        // rect, and the first slot with the wanted role gives the centre. (-1,-1) means the role
        // has no slot, which callers check with at.x() >= 0.
        const QModelIndex index = model->index(row, column);
        const auto *delegate = qobject_cast<CPixmapDelegate *>(view.itemDelegateForIndex(index));
        for (const auto &slot : delegate->IconSlots(view.visualRect(index), index)) {
            if (slot.role == role)
                return slot.rect.center();
        }
        return QPoint(-1, -1);
    }

    CTableView view;
    QStandardItemModel *model = nullptr;
};

} // namespace

class TestToolkitViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void iconClickReportsItsRoleOnly_data();
    void iconClickReportsItsRoleOnly();
    void plainClickReportsTheIndexOnly();
    void pressOnOneIconReleasedOnAnotherIsNoClick();
    void clickedComesBeforeSignalClicked();
    void treeViewReportsIconsAtTheRight_data();
    void treeViewReportsIconsAtTheRight();
    void hiddenHeaderTreeViewHasNoToolkitHeader();

    void headerSectionTicksTheEnabledCellsOfItsColumn();
    void cellChangesRecountTheHeader_data();
    void cellChangesRecountTheHeader();
    void withoutAutoCheckboxTheHeaderOnlyReportsTheClick();
    void treeViewHeaderTicksItsColumnToo();

    void choiceEditorOffersTheChoicesAndStoresOne();
    void choiceEditorKeepsATextThatIsNoChoice();
    void lengthEditorLimitsTheText();
    void unchangedTextIsNoEdit();
};

void TestToolkitViews::initTestCase()
{
    // QSignalSpy keeps arguments as QVariants, so CItemDataRole must be a registered metatype for
    // value<CItemDataRole>() to read it back.
    qRegisterMetaType<CItemDataRole>();
}

void TestToolkitViews::iconClickReportsItsRoleOnly_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::newRow("the first of three icons is 212") << 1 << int(FirstIconRole);
    QTest::newRow("the second of three icons is 213") << 1 << int(SecondIconRole);
    // The third icon's pixmap failed to load, yet a click on its slot must still report
    // ThirdIconRole.
    QTest::newRow("an icon whose image did not load is still 214") << 1 << int(ThirdIconRole);
    QTest::newRow("a lone delete icon is 213") << 2 << int(SecondIconRole);
}

void TestToolkitViews::iconClickReportsItsRoleOnly()
{
    QFETCH(int, column);
    QFETCH(int, role);
    TableFixture f;
    // qOverload picks the two SignalClicked overloads apart. A click on an icon must emit only the
    // one with a role, never the index-only one.
    QSignalSpy icon(&f.view,
                    qOverload<const QModelIndex &, CItemDataRole>(&CTableView::SignalClicked));
    QSignalSpy plain(&f.view, qOverload<const QModelIndex &>(&CTableView::SignalClicked));
    const QPoint at = f.iconCentre(1, column, CItemDataRole(role));
    QVERIFY(at.x() >= 0);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(icon.count(), 1);
    QCOMPARE(icon.at(0).at(0).value<QModelIndex>(), f.model->index(1, column));
    QCOMPARE(int(icon.at(0).at(1).value<CItemDataRole>()), role);
    QCOMPARE(plain.count(), 0);
}

void TestToolkitViews::plainClickReportsTheIndexOnly()
{
    TableFixture f;
    QSignalSpy icon(&f.view,
                    qOverload<const QModelIndex &, CItemDataRole>(&CTableView::SignalClicked));
    QSignalSpy plain(&f.view, qOverload<const QModelIndex &>(&CTableView::SignalClicked));
    // Beside the icons of the configuration cell, and on a text cell.
    const QRect config = f.view.visualRect(f.model->index(2, 1));
    // The first point is 3 pixels in from the cell's left edge, expected to fall outside every
    // icon slot. The second is on a text cell. Each must give one index-only signal in that order.
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {},
                      QPoint(config.left() + 3, config.center().y()));
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {},
                      f.view.visualRect(f.model->index(0, 0)).center());
    QCOMPARE(icon.count(), 0);
    QCOMPARE(plain.count(), 2);
    QCOMPARE(plain.at(0).at(0).value<QModelIndex>(), f.model->index(2, 1));
    QCOMPARE(plain.at(1).at(0).value<QModelIndex>(), f.model->index(0, 0));
    // A right click is no click.
    QTest::mouseClick(f.view.viewport(), Qt::RightButton, {},
                      f.view.visualRect(f.model->index(0, 0)).center());
    QCOMPARE(plain.count(), 2);
}

void TestToolkitViews::pressOnOneIconReleasedOnAnotherIsNoClick()
{
    TableFixture f;
    QSignalSpy icon(&f.view,
                    qOverload<const QModelIndex &, CItemDataRole>(&CTableView::SignalClicked));
    QSignalSpy plain(&f.view, qOverload<const QModelIndex &>(&CTableView::SignalClicked));
    // Pressing on one icon and releasing on another icon of the same cell must emit nothing: no
    // icon click and no plain click.
    QTest::mousePress(f.view.viewport(), Qt::LeftButton, {}, f.iconCentre(0, 1, FirstIconRole));
    QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, {}, f.iconCentre(0, 1, SecondIconRole));
    QCOMPARE(icon.count(), 0);
    QCOMPARE(plain.count(), 0);
}

void TestToolkitViews::clickedComesBeforeSignalClicked()
{
    TableFixture f;
    QStringList order;
    // The lambdas record emission order. Qt's clicked must come before the role-carrying
    // SignalClicked.
    connect(&f.view, &QAbstractItemView::clicked, this,
            [&] { order << QStringLiteral("clicked"); });
    connect(&f.view, qOverload<const QModelIndex &, CItemDataRole>(&CTableView::SignalClicked),
            this, [&] { order << QStringLiteral("icon"); });
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.iconCentre(0, 2, SecondIconRole));
    QCOMPARE(order, QStringList({QStringLiteral("clicked"), QStringLiteral("icon")}));
}

void TestToolkitViews::treeViewReportsIconsAtTheRight_data()
{
    QTest::addColumn<bool>("hiddenHeader");
    QTest::newRow("a tree view") << false;
    QTest::newRow("a tree view whose header is never shown") << true;
}

void TestToolkitViews::treeViewReportsIconsAtTheRight()
{
    QFETCH(bool, hiddenHeader);
    // The unique_ptr owns either view type through a CTreeView pointer and deletes it at the end
    // of the test.
    const std::unique_ptr<CTreeView> made(hiddenHeader ? new CHiddenHeaderTreeView : new CTreeView);
    CTreeView &view = *made;
    auto *model = new QStandardItemModel(0, 2, &view);
    auto *name = new QStandardItem(QStringLiteral("Lobby"));
    auto *icons = new QStandardItem;
    icons->setData(QPixmap(QStringLiteral(":/Torvel/Icon/Images/Public/Icon/Edit.png")),
                   FirstIconRole);
    icons->setData(QPixmap(QStringLiteral(":/Torvel/Icon/Images/Public/Icon/Delete.png")),
                   SecondIconRole);
    model->appendRow({name, icons});
    view.setModel(model);
    auto *delegate = new CTreeViewWithRightPixmapDelegate(&view);
    view.setItemDelegate(delegate);
    // Column 0 is 150 pixels wide, so the icon cell is the last column of the 300-pixel view.
    view.setColumnWidth(0, 150);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    const QModelIndex cell = model->index(0, 1);
    const QRect rect = view.visualRect(cell);
    const auto iconSlots = delegate->IconSlots(rect, cell);
    // Both icons must get a slot. The second must end at or inside the cell's right edge, and
    // within two icon widths of it. The first must lie wholly to its left.
    QCOMPARE(iconSlots.size(), 2);
    // The icons end at the cell's right edge, the delete icon last.
    QVERIFY(iconSlots.at(1).rect.right() <= rect.right());
    QVERIFY(iconSlots.at(1).rect.right() > rect.right() - 2 * CPixmapDelegate::IconSize().width());
    QVERIFY(iconSlots.at(0).rect.right() < iconSlots.at(1).rect.left());

    QSignalSpy icon(&view,
                    qOverload<const QModelIndex &, CItemDataRole>(&CTreeView::SignalClicked));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, iconSlots.at(0).rect.center());
    QCOMPARE(icon.count(), 1);
    QCOMPARE(int(icon.at(0).at(1).value<CItemDataRole>()), int(FirstIconRole));
}

void TestToolkitViews::hiddenHeaderTreeViewHasNoToolkitHeader()
{
    CHiddenHeaderTreeView view;
    QStandardItemModel *model = makeModel(&view);
    view.setModel(model);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Qt's own header, hidden: the rows start right under the frame.
    QVERIFY(view.header()->isHidden());
    QVERIFY(!qobject_cast<CHeaderView *>(view.header()));
    QVERIFY(!view.GetHeaderView());
    QCOMPARE(view.viewport()->y(), view.frameWidth());
    // Nothing keeps a header check box in step with its column.
    view.SetAutoChangeCheckbox(true);
    QVERIFY(!view.IsAutoChangeCheckbox());
    model->item(0, 3)->setCheckState(Qt::Unchecked);
    QCOMPARE(model->headerData(3, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

void TestToolkitViews::headerSectionTicksTheEnabledCellsOfItsColumn()
{
    TableFixture f;
    // Disabling row 1's cell shows that the header click skips disabled cells.
    f.model->item(1, 3)->setEnabled(false); // locked, like the source row of a copy
    CHeaderView *header = f.view.GetHeaderView();
    QVERIFY(header->HasCheckBox(3));
    QVERIFY(!header->HasCheckBox(0));
    // The point is 10 pixels into section 3, in header viewport coordinates; the clicks use half
    // the header's height for y.
    const int x = header->sectionViewportPosition(3) + 10;

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    // The first click must untick the header and every enabled cell. The disabled row 1 keeps
    // Checked, yet the header still reports Unchecked.
    QCOMPARE(header->CheckState(3), Qt::Unchecked);
    QCOMPARE(f.model->item(0, 3)->checkState(), Qt::Unchecked);
    QCOMPARE(f.model->item(1, 3)->checkState(), Qt::Checked);
    QCOMPARE(f.model->item(2, 3)->checkState(), Qt::Unchecked);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    // A second click must tick the header and the enabled cells again.
    QCOMPARE(header->CheckState(3), Qt::Checked);
    QCOMPARE(f.model->item(0, 3)->checkState(), Qt::Checked);
    QCOMPARE(f.model->item(2, 3)->checkState(), Qt::Checked);

    // A section without a check box ticks nothing.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
    QCOMPARE(header->CheckState(3), Qt::Checked);
}

void TestToolkitViews::cellChangesRecountTheHeader_data()
{
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<int>("header");
    // The states are Qt::CheckState values: 2 is Checked and 0 is Unchecked. A mix must count as
    // PartiallyChecked.
    QTest::newRow("all three ticked") << QList<int>{2, 2, 2} << int(Qt::Checked);
    QTest::newRow("one unticked makes it partly")
        << QList<int>{2, 0, 2} << int(Qt::PartiallyChecked);
    QTest::newRow("none ticked") << QList<int>{0, 0, 0} << int(Qt::Unchecked);
}

void TestToolkitViews::cellChangesRecountTheHeader()
{
    QFETCH(QList<int>, states);
    QFETCH(int, header);
    TableFixture f;
    // Only the cells are changed here; the header state compared next must come from recounting
    // them.
    for (int row = 0; row < 3; ++row)
        f.model->item(row, 3)->setCheckState(Qt::CheckState(states.at(row)));
    QCOMPARE(int(f.view.GetHeaderView()->CheckState(3)), header);
}

void TestToolkitViews::withoutAutoCheckboxTheHeaderOnlyReportsTheClick()
{
    TableFixture f;
    // With auto check box off, a click on section 3 must only emit sectionClicked(3). The header
    // and the cells keep their states.
    f.view.SetAutoChangeCheckbox(false);
    CHeaderView *header = f.view.GetHeaderView();
    QSignalSpy clicked(header, &QHeaderView::sectionClicked);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(3) + 10, header->height() / 2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 3);
    QCOMPARE(header->CheckState(3), Qt::Checked);
    QCOMPARE(f.model->item(0, 3)->checkState(), Qt::Checked);
    // Nor does it recount: the model keeps its header as it sets it.
    f.model->item(0, 3)->setCheckState(Qt::Unchecked);
    QCOMPARE(header->CheckState(3), Qt::Checked);
}

void TestToolkitViews::treeViewHeaderTicksItsColumnToo()
{
    CTreeView view;
    QStandardItemModel *model = makeModel(&view);
    view.setModel(model);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // CTreeView must also carry the toolkit header. With no cell disabled, one click must untick
    // all three rows.
    CHeaderView *header = view.GetHeaderView();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(3) + 10, header->height() / 2));
    QCOMPARE(header->CheckState(3), Qt::Unchecked);
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->item(row, 3)->checkState(), Qt::Unchecked);
}

void TestToolkitViews::choiceEditorOffersTheChoicesAndStoresOne()
{
    TableFixture f;
    QStandardItem *cell = f.model->item(0, 0);
    cell->setText(QStringLiteral("25"));
    // A list under ComboBoxItemsRole must make the editor a combo box, found by object name,
    // holding the three choices with the cell's text selected.
    cell->setData(QStringList{QStringLiteral("25"), QStringLiteral("12.5"), QStringLiteral("6")},
                  ComboBoxItemsRole);
    QSignalSpy changed(f.model, &QStandardItemModel::itemChanged);
    f.view.edit(cell->index());
    auto *combo = f.view.findChild<QComboBox *>(QStringLiteral("CPixmapDelegateComboEditor"));
    QVERIFY(combo);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentText(), QStringLiteral("25"));
    // setCurrentIndex() does not emit activated, which Qt sends only for user choices, so the test
    // emits it itself. The choice must then be stored as one item change, and the editor must
    // close; QTRY waits for the deferred deletion.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QCOMPARE(cell->text(), QStringLiteral("12.5"));
    QCOMPARE(changed.count(), 1);
    QTRY_VERIFY(!f.view.findChild<QComboBox *>(QStringLiteral("CPixmapDelegateComboEditor")));
}

void TestToolkitViews::choiceEditorKeepsATextThatIsNoChoice()
{
    TableFixture f;
    QStandardItem *cell = f.model->item(0, 0);
    cell->setText(QStringLiteral("D1"));
    cell->setData(QStringList{QStringLiteral("CIF"), QStringLiteral("4CIF")}, ComboBoxItemsRole);
    f.view.edit(cell->index());
    auto *combo = f.view.findChild<QComboBox *>(QStringLiteral("CPixmapDelegateComboEditor"));
    QVERIFY(combo);
    // "D1" is not among the choices, so no entry is selected. Storing from that editor must keep
    // the cell's text unchanged.
    QCOMPARE(combo->currentIndex(), -1);
    f.view.itemDelegate()->setModelData(combo, f.model, cell->index());
    QCOMPARE(cell->text(), QStringLiteral("D1"));
}

void TestToolkitViews::lengthEditorLimitsTheText()
{
    TableFixture f;
    QStandardItem *cell = f.model->item(0, 0);
    cell->setText(QStringLiteral("1"));
    // EditMaxLengthRole 4 must give the line editor a maximum length of 4. Typing "123456" over
    // the selection then keeps "1234", and Return stores it.
    cell->setData(4, EditMaxLengthRole);
    f.view.edit(cell->index());
    auto *edit = f.view.findChild<QLineEdit *>(QStringLiteral("CPixmapDelegateLineEditor"));
    QVERIFY(edit);
    QCOMPARE(edit->maxLength(), 4);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("123456"));
    QCOMPARE(edit->text(), QStringLiteral("1234"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_COMPARE(cell->text(), QStringLiteral("1234"));
}

void TestToolkitViews::unchangedTextIsNoEdit()
{
    // Models of the program store every write at once, so a write of the
    // same text would be an edit nobody made.
    class CountingModel : public QStandardItemModel
    {
    public:
        using QStandardItemModel::QStandardItemModel;
        // Every write is counted, including those that store the same value.
        bool setData(const QModelIndex &index, const QVariant &value, int role) override
        {
            ++writes;
            return QStandardItemModel::setData(index, value, role);
        }
        int writes = 0;
    };
    CTableView view;
    CountingModel model(1, 1);
    auto *cell = new QStandardItem(QStringLiteral("Lobby"));
    cell->setData(32, EditMaxLengthRole);
    model.setItem(0, 0, cell);
    view.setModel(&model);
    view.setItemDelegate(new CTableDelegate(&view));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The count is reset once setup is done, so only writes made by the edit are counted.
    model.writes = 0;
    view.edit(cell->index());
    auto *edit = view.findChild<QLineEdit *>(QStringLiteral("CPixmapDelegateLineEditor"));
    QVERIFY(edit);
    // Return with the text "Lobby" unchanged must close the editor without any setData call.
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(!view.findChild<QLineEdit *>(QStringLiteral("CPixmapDelegateLineEditor")));
    QCOMPARE(model.writes, 0);
}

QTEST_MAIN(TestToolkitViews)
#include "tst_toolkitviews.moc"
