// The grids as Qt Designer and QUiLoader see them: through the plugin module
// alone, as a program that does not link the grid would. The module carries
// its own copy of the grid, so the tests speak to its widgets through Qt's
// meta-object system only: class names, properties and signals by name.

#include <gtest/gtest.h>
#include <QBuffer>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QTest>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <memory>

namespace {

// PluginFolder comes from the build macro MGRIDS_DESIGNER_PLUGINS. The shared QUiLoader searches
// it, and the first test loads the module file from it by name.
const QString PluginFolder = QStringLiteral(MGRIDS_DESIGNER_PLUGINS);

// Every test here shares one loader. The lambda behind the static Ready runs only on the first
// call. It drops Qt's default plugin paths before adding PluginFolder, so only this module can
// supply the grid classes a form names.
QUiLoader& LoaderOfThePlugin() {
  static QUiLoader Loader;
  static const bool Ready = [] {
    Loader.clearPluginPaths();
    Loader.addPluginPath(PluginFolder);
    return true;
  }();
  (void)Ready;
  return Loader;
}

// A form as Designer saves it: a string grid with properties edited in the
// property editor.
const char* const FormWithGrid = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>420</width><height>300</height></rect></property>
  <widget class="MGrids::TMStringGrid" name="grid">
   <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>280</height></rect></property>
   <property name="ColCount"><number>7</number></property>
   <property name="RowCount"><number>9</number></property>
   <property name="FixedCols"><number>0</number></property>
   <property name="DefaultColWidth"><number>40</number></property>
   <property name="DefaultRowHeight"><number>20</number></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget><class>MGrids::TMStringGrid</class><extends>QWidget</extends><header>MGrids.h</header></customwidget>
 </customwidgets>
</ui>
)";

// QUiLoader reads the form from a read-only QBuffer over a copy of the XML. load gets no parent,
// so the caller owns the top-level widget it returns. On failure load returns null, and the tests
// then print the loader's errorString.
std::unique_ptr<QWidget> LoadForm(const char* Xml) {
  QByteArray Bytes(Xml);
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::ReadOnly);
  return std::unique_ptr<QWidget>(LoaderOfThePlugin().load(&Buffer));
}

TEST(DesignerPlugin, OffersBothGridsWithTheirHeaderInOneGroup) {
  // The module is opened directly rather than through QUiLoader, to reach its widget collection.
  // instance() is null when the file cannot be loaded, which is why the assertion prints
  // errorString.
  QPluginLoader Module(PluginFolder + QStringLiteral("/libmgrids_designer.so"));
  auto* Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(Module.instance());
  ASSERT_NE(Collection, nullptr) << Module.errorString().toStdString();
  QStringList Names;
  for (QDesignerCustomWidgetInterface* Entry : Collection->customWidgets()) {
    Names << Entry->name();
    EXPECT_EQ(Entry->includeFile(), QStringLiteral("MGrids.h"));
    // Comparing each entry's group with the first entry's group shows that all entries share one
    // group.
    EXPECT_EQ(Entry->group(), Collection->customWidgets().front()->group());
    EXPECT_FALSE(Entry->isContainer());
    EXPECT_TRUE(Entry->domXml().contains(QStringLiteral("class=\"%1\"").arg(Entry->name())));
    // The widget has no parent, and the unique_ptr deletes it at the end of each iteration.
    const std::unique_ptr<QWidget> Widget(Entry->createWidget(nullptr));
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(QString::fromLatin1(Widget->metaObject()->className()), Entry->name());
    // The saved form sets ColCount to 7, while a widget straight from createWidget reads 5. So
    // createWidget applies no values of its own to a new grid.
    EXPECT_EQ(Widget->property("ColCount").toInt(), 5) << "a new grid has the grid's own defaults";
  }
  // The order is checked too: the string grid first, then the draw grid.
  EXPECT_EQ(Names,
            (QStringList{QStringLiteral("MGrids::TMStringGrid"), QStringLiteral("MGrids::TMDrawGrid")}));
  EXPECT_TRUE(LoaderOfThePlugin().availableWidgets().contains(QStringLiteral("MGrids::TMStringGrid")));
}

TEST(DesignerPlugin, AFormLoadsTheGridWithTheEditedProperties) {
  const std::unique_ptr<QWidget> Form = LoadForm(FormWithGrid);
  ASSERT_NE(Form, nullptr) << LoaderOfThePlugin().errorString().toStdString();
  auto* Grid = Form->findChild<QWidget*>(QStringLiteral("grid"));
  ASSERT_NE(Grid, nullptr);
  EXPECT_STREQ(Grid->metaObject()->className(), "MGrids::TMStringGrid");
  // FixedRows is absent from the form, so it reads the grid's own 1. The other five values come
  // from the form's properties.
  for (const auto& [Name, Value] :
       {std::pair{"ColCount", 7}, std::pair{"RowCount", 9}, std::pair{"FixedCols", 0},
        std::pair{"FixedRows", 1}, std::pair{"DefaultColWidth", 40}, std::pair{"DefaultRowHeight", 20}})
    EXPECT_EQ(Grid->property(Name).toInt(), Value) << Name;
}

TEST(DesignerPlugin, ALoadedGridIsARunningGridNotADesignedOne) {
  const std::unique_ptr<QWidget> Form = LoadForm(FormWithGrid);
  ASSERT_NE(Form, nullptr);
  // The grid is found as a QAbstractScrollArea because the click below goes to its viewport(), not
  // to the grid itself.
  auto* Grid = Form->findChild<QAbstractScrollArea*>(QStringLiteral("grid"));
  ASSERT_NE(Grid, nullptr);
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  // The old string-based SIGNAL macro connects by name, because this program does not link the
  // grid class.
  QSignalSpy Moved(Grid, SIGNAL(currentCellChanged(int, int)));
  // Column 2 starts at 2 * (40 + 1) pixels, row 3 at 3 * (20 + 1).
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, QPoint(100, 70));
  // A click selects only in a running grid. From the comment above, x = 100 lies between 82 and
  // 123 and y = 70 between 63 and 84, so exactly one change to column 2, row 3 is expected.
  ASSERT_EQ(Moved.count(), 1) << "a designed grid would not select";
  EXPECT_EQ(Moved.front(), (QList<QVariant>{2, 3}));
}

}  // namespace
