// The system menu's commands and the start-up command line, with scripted answers from the user.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "app/mainwindow.h"
#include "controls/gamemenu.h"
#include "desktop/cursorregistry.h"
#include "desktop/filenames.h"
#include "fakedialogs.h"
#include "game/holeview.h"
#include "gameover/gameoverdialog.h"
#include "imageset/format.h"
#include "startedwindow.h"
#include "testbitmaps.h"

namespace {

class CommandsTest : public ::testing::Test {
 protected:
  QTemporaryDir dir_;
  FakeDialogs dialogs_;
  GameOverDialog gameOver_;
  QDialog wizard_;
  std::unique_ptr<MainWindow> window_;

  void start(const QStringList& arguments = {}) {
    std::vector<std::string> bytes;
    for (const QString& argument : arguments) bytes.push_back(QFile::encodeName(argument).toStdString());
    startWithBytes(bytes);
  }
  // The parameters as the system would give them, program name put in front.
  void startWithBytes(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "splatto");
    window_ = std::make_unique<MainWindow>(dialogs_, std::move(arguments));
    window_->attach(gameOver_, wizard_);
    ASSERT_TRUE(ShowAndFinishStartUp(*window_));
  }
  void TearDown() override {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
  QString bitmap(const QString& name, QRgb colour, int width = 559, int height = 107) {
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(SolidImage(QSize(width, height), colour).save(path, "BMP"));
    return path;
  }
  QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  // A current-layout set named `name` with cursor 5 and two solid strips.
  QString setFile(const std::string& name) {
    const QByteArray popUp = fileBytes(bitmap("m.bmp", qRgb(0, 0, 255)));
    const QByteArray pie = fileBytes(bitmap("p.bmp", qRgb(0, 255, 0), 1007, 106));
    ImageSetRecord record;
    record.bitmap1Size = static_cast<std::int32_t>(popUp.size());
    record.bitmap2Size = static_cast<std::int32_t>(pie.size());
    record.setName = name;
    record.cursorNumber = 5;
    const QString path = dir_.filePath("test.SET");
    std::ofstream out(path.toStdString(), std::ios::binary);
    EXPECT_TRUE(WriteHeader(out, record));
    out.write(popUp.constData(), popUp.size());
    out.write(pie.constData(), pie.size());
    return path;
  }
  void runRound(int ticks) {
    QTest::mouseClick(window_->playfield().holeView(7), Qt::LeftButton);
    for (int i = 0; i < ticks; ++i) window_->round().tick();
  }
  QImage frameArea(int h) { return window_->playfield().holeView(h)->surface().copy(0, 0, 111, 107); }
  QImage endPicture(Store store) { return window_->playfield().picture(store).convertToFormat(QImage::Format_RGB32); }
  void expectResetToIdle() {
    EXPECT_FALSE(window_->roundTimer().isActive());
    EXPECT_EQ(window_->round().phase(), GamePhase::Idle);
    EXPECT_EQ(window_->round().playerScore(), 0);
    EXPECT_EQ(window_->round().timeLeft(), 30);
    EXPECT_EQ(frameArea(7), endPicture(Store::Again));
    EXPECT_EQ(frameArea(2), endPicture(Store::Over));
  }
};

// The menu holds the six entries in order; a right click on the banner opens it, one on a hole does not.
TEST_F(CommandsTest, MenuEntriesAndWhereTheMenuOpens) {
  start();
  QStringList texts;
  for (QAction* action : window_->gameMenu().popupMenu()->actions())
    texts << (action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(texts, (QStringList{"-", "&Load NEW Custom Image SET...", "Use Image Set C&ompiler...", "-",
                                "&Change Images to New BMP Files...", "&Goto Splatto WebSite..."}));
  QMenu& menu = *window_->gameMenu().popupMenu();
  QContextMenuEvent onHole(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
  QApplication::sendEvent(window_->playfield().holeView(3), &onHole);
  EXPECT_FALSE(menu.isVisible());
  QContextMenuEvent onBanner(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
  QApplication::sendEvent(window_->playfield().bannerPanel, &onBanner);
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
  QTest::keyClick(window_.get(), Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
}

// Loading a set during a round stops it at once without the game-over dialog; the low four bits are ignored.
TEST_F(CommandsTest, LoadImageSetEndsTheRoundWithoutReport) {
  start();
  runRound(100);
  window_->round().setHoleState(4, 3);
  QTest::mousePress(window_->playfield().holeView(4), Qt::LeftButton);
  ASSERT_EQ(window_->round().playerScore(), 2);
  dialogs_.fileAnswers = {std::nullopt};
  window_->handleSystemCommand(cmdLoadImageSet | 0x7);
  expectResetToIdle();
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(dialogs_.questions[0].title, QStringLiteral("Please select a Splatto image set to use:"));
  EXPECT_TRUE(dialogs_.shown.empty());
}

// Both commands that replace the pictures end a round in any of its phases, before they ask for
// a file, so that no tick runs behind the question: the timer is off, every hole shows its end
// picture, the counters show 0000 and 30 as after start-up, and no game-over dialog opens.
TEST_F(CommandsTest, ChangeImagesAndLoadImageSetEndARoundInProgress) {
  struct Case {
    const char* name;
    int ticks;  // after the click on hole 7
    GamePhase phase;
  };
  const Case cases[] = {
      {"countdown", 25, GamePhase::Countdown},
      {"playing", 100, GamePhase::Playing},
      {"ended", 40 + 300, GamePhase::Ended},
  };
  for (const std::uint16_t command : {cmdChangeImages, cmdLoadImageSet}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(command == cmdChangeImages ? "Change Images, " : "Load Image Set, ") + c.name);
      start();
      const QImage score = window_->playfield().scoreCounter->surface().copy();
      const QImage time = window_->playfield().timeCounter->surface().copy();
      runRound(c.ticks);
      if (c.phase == GamePhase::Playing) {
        window_->round().setHoleState(4, 3);
        QTest::mousePress(window_->playfield().holeView(4), Qt::LeftButton);
        ASSERT_EQ(window_->round().playerScore(), 2);
      }
      ASSERT_EQ(window_->round().phase(), c.phase);
      ASSERT_TRUE(window_->roundTimer().isActive());
      const std::size_t dialogsShown = dialogs_.shown.size();
      bool stoppedWhenAsked = false;
      dialogs_.whileAsked = [&] {
        stoppedWhenAsked = !window_->roundTimer().isActive() && window_->round().phase() == GamePhase::Idle;
      };
      dialogs_.fileAnswers = {std::nullopt};
      window_->handleSystemCommand(command);
      dialogs_.whileAsked = {};
      EXPECT_TRUE(stoppedWhenAsked);
      expectResetToIdle();
      for (int h = 1; h <= kHoleCount; ++h)
        EXPECT_EQ(frameArea(h), endPicture(h == kStartHole ? Store::Again : Store::Over)) << "hole " << h;
      EXPECT_EQ(window_->playfield().scoreCounter->surface(), score);
      EXPECT_EQ(window_->playfield().timeCounter->surface(), time);
      EXPECT_EQ(dialogs_.shown.size(), dialogsShown);
    }
  }
}

// Change Images: both files confirmed replace both strips and restore the built-in texts and cursor 1.
TEST_F(CommandsTest, ChangeImagesReplacesBothStrips) {
  start({QStringLiteral("-K"), setFile("Cats")});
  ASSERT_EQ(window_->windowTitle(), QStringLiteral("[Cats] Splatto"));
  const QString first = bitmap("one.bmp", qRgb(255, 0, 0));
  const QString second = bitmap("two.bmp", qRgb(255, 255, 0), 1007, 106);
  dialogs_.fileAnswers = {first, second};
  window_->handleSystemCommand(cmdChangeImages);
  ASSERT_EQ(dialogs_.questions.size(), 2u);
  EXPECT_EQ(dialogs_.questions[0].title, QStringLiteral("Please select Bitmap file 1 (PICT1.BMP)"));
  EXPECT_EQ(dialogs_.questions[1].title, QStringLiteral("Please select Bitmap file 2 (PICT2.BMP)"));
  EXPECT_EQ(dialogs_.questions[1].start, first);
  EXPECT_EQ(dialogs_.questions[0].defaultSuffix, QStringLiteral("BMP"));
  EXPECT_EQ(window_->playfield().picture(Store::PopUp).pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(window_->playfield().picture(Store::Pie).pixel(10, 10), qRgb(255, 255, 0));
  EXPECT_EQ(window_->texts().setName, "");
  EXPECT_EQ(CursorNumberOf(*window_->playfield().holeView(1)), 1);
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Splatto"));
}

// Change Images: a cancelled first question changes nothing but the reset; a cancelled second restores the texts.
TEST_F(CommandsTest, ChangeImagesCancelled) {
  start({QStringLiteral("-K"), setFile("Cats")});
  const QImage popUp = window_->playfield().picture(Store::PopUp);
  dialogs_.fileAnswers = {std::nullopt};
  window_->handleSystemCommand(cmdChangeImages);
  expectResetToIdle();
  EXPECT_EQ(window_->texts().setName, "Cats");
  EXPECT_EQ(CursorNumberOf(*window_->playfield().holeView(1)), 5);

  dialogs_.fileAnswers = {bitmap("one.bmp", qRgb(255, 0, 0)), std::nullopt};
  window_->handleSystemCommand(cmdChangeImages);
  EXPECT_EQ(window_->playfield().picture(Store::PopUp), popUp);
  EXPECT_EQ(window_->texts().setName, "");
  EXPECT_EQ(CursorNumberOf(*window_->playfield().holeView(1)), 1);
}

// A first bitmap that does not load shows the picture loader's message; nothing else changes.
TEST_F(CommandsTest, ChangeImagesWithBadFirstBitmap) {
  start({QStringLiteral("-K"), setFile("Cats")});
  dialogs_.fileAnswers = {dir_.filePath("missing.bmp"), bitmap("two.bmp", qRgb(1, 2, 3))};
  window_->handleSystemCommand(cmdChangeImages);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text,
            '"' + dir_.filePath("missing.bmp") + "\" is not a readable bitmap file: No such file or directory.");
  EXPECT_EQ(window_->texts().setName, "Cats");
}

// A bitmap given directly that cannot be read names itself and says why, cut short included.
TEST_F(CommandsTest, UnreadableBitmapNamesItself) {
  const QString half = dir_.filePath("half.bmp");
  QFile::copy(bitmap("whole.bmp", qRgb(1, 2, 3)), half);
  QFile::resize(half, QFileInfo(half).size() / 2);
  const QString text = dir_.filePath("text.bmp");
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a bitmap") > 0);
  file.close();
  struct Case {
    QString name;
    QString reason;
  };
  const Case cases[] = {
      {half, QStringLiteral("its pixel data is cut short.")},
      {text, QString()},
  };
  for (const Case& c : cases) {
    window_.reset();
    dialogs_.boxes.clear();
    start({c.name});
    ASSERT_EQ(dialogs_.boxes.size(), 1u) << c.name.toStdString();
    EXPECT_EQ(dialogs_.boxes[0].title, "Splatto");
    EXPECT_TRUE(dialogs_.boxes[0].text.startsWith('"' + c.name + "\" is not a readable bitmap file: " + c.reason))
        << dialogs_.boxes[0].text.toStdString();
    EXPECT_NE(window_->playfield().picture(Store::PopUp).pixel(0, 0), qRgb(1, 2, 3));
  }
}

// Parameters are bytes: a set and a bitmap whose names are not UTF-8 load all the same.
TEST_F(CommandsTest, CommandLineNamesThatAreNotUtf8) {
  const std::string folder = QFile::encodeName(dir_.path()).toStdString();
  const std::string set = folder + "/caf\xe9.SET";
  std::filesystem::rename(PathOf(setFile("Cats")), set);
  startWithBytes({"-K", set});
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("[Cats] Splatto"));

  const std::string strip = folder + "/pi\xe9.bmp";
  std::filesystem::rename(PathOf(bitmap("p2.bmp", qRgb(4, 5, 6), 1007, 106)), strip);
  window_.reset();
  startWithBytes({"notes.txt", strip});
  EXPECT_TRUE(dialogs_.boxes.empty());
  EXPECT_EQ(window_->playfield().picture(Store::Pie).pixel(0, 0), qRgb(4, 5, 6));
}

// A crafted set cannot steer the title bar: its control characters (C0, DEL, and the code
// page's unassigned bytes, which read as C1 controls) show as U+FFFD; its other characters as
// they are.
TEST_F(CommandsTest, ControlCharactersOfASetShowAsReplacementCharactersInTheCaption) {
  const struct {
    std::string name;
    const char* caption;
  } cases[] = {
      {"\x1b]0;Fake\x07", "[\uFFFD]0;Fake\uFFFD] Splatto"},
      {"Two\r\nLines\t\x7f", "[Two\uFFFD\uFFFDLines\uFFFD\uFFFD] Splatto"},
      {std::string("A\0B", 3), "[A\uFFFDB] Splatto"},
      {"\x81\x8d\x8f\x90\x9d", "[\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD] Splatto"},
      {"\x80\x9b \xa0\xff", "[\u20AC\u203A \u00A0\u00FF] Splatto"},
  };
  for (const auto& c : cases) {
    window_.reset();
    startWithBytes({"-K", PathOf(setFile(c.name)).string()});
    EXPECT_TRUE(dialogs_.boxes.empty());
    EXPECT_EQ(window_->windowTitle(), QString::fromUtf8(c.caption)) << c.caption;
  }
}

// The wizard and the web site leave a running round going.
TEST_F(CommandsTest, WizardAndWebSiteKeepTheRoundRunning) {
  start();
  std::vector<std::pair<QString, bool>> opened;
  window_->openLink = [&](const QString& address, bool mail) { opened.emplace_back(address, mail); };
  runRound(50);
  window_->handleSystemCommand(cmdImageSetCompiler);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0], &wizard_);
  window_->handleSystemCommand(cmdGotoWebSite);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, gameOver_.webAddress());
  EXPECT_FALSE(opened[0].second);
  EXPECT_TRUE(window_->roundTimer().isActive());
  EXPECT_EQ(window_->round().phase(), GamePhase::Playing);
}

// A round that runs out while the wizard is open shows the game-over dialog above the wizard.
TEST_F(CommandsTest, GameOverOpensAboveTheWizard) {
  start();
  runRound(40 + 299);
  wizard_.setWindowFlag(Qt::WindowStaysOnTopHint);
  wizard_.show();
  bool onTop = false;
  dialogs_.whileShown = [&](QDialog& dialog) { onTop = dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint); };
  window_->round().tick();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0], &gameOver_);
  EXPECT_TRUE(onTop);
  wizard_.hide();
}

// "-s" alone asks for a set at start-up; "-S" is not a switch and loads nothing.
TEST_F(CommandsTest, CommandLineSwitches) {
  start({QStringLiteral("-s")});
  ASSERT_EQ(dialogs_.questions.size(), 1u);
  window_.reset();
  dialogs_.questions.clear();
  start({QStringLiteral("-S"), setFile("Cats")});
  EXPECT_TRUE(dialogs_.questions.empty());
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Splatto"));
}

// The command line is read once the window is on screen, so that the open dialog of "-s" has the
// window behind it.
TEST_F(CommandsTest, CommandLineWaitsForTheWindowOnScreen) {
  window_ = std::make_unique<MainWindow>(dialogs_, std::vector<std::string>{"splatto", "-s"});
  window_->attach(gameOver_, wizard_);
  window_->show();
  EXPECT_TRUE(dialogs_.questions.empty());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  QTRY_COMPARE(dialogs_.questions.size(), 1u);
}

// The busy cursor shows while the command line is read, once the window is on screen, and is
// gone when start-up has finished.
TEST_F(CommandsTest, CommandLineIsReadUnderTheBusyCursor) {
  start({QStringLiteral("-s")});
  EXPECT_EQ(dialogs_.busyWhileAsked, std::vector<bool>{true});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Start-up's later stages in their order: the game cursors before the command line, which asks
// for a set here, and the deferred work after it.
TEST_F(CommandsTest, StartUpStagesFollowTheFirstPaintInOrder) {
  window_ = std::make_unique<MainWindow>(dialogs_, std::vector<std::string>{"splatto", "-s"});
  window_->attach(gameOver_, wizard_);
  std::vector<std::string> order;
  dialogs_.whileAsked = [&] {
    order.push_back(window_->cursors().cursor(1).shape() == Qt::BitmapCursor ? "question after the cursors"
                                                                             : "question before the cursors");
  };
  window_->finishStartUpAfterFirstPaint([&] { order.push_back("deferred work"); });
  window_->show();
  EXPECT_TRUE(order.empty());
  QTRY_COMPARE(order.size(), 2u);
  EXPECT_EQ(order, (std::vector<std::string>{"question after the cursors", "deferred work"}));
  dialogs_.whileAsked = {};
}

// A set named with -K is loaded before the first round; the busy cursor is gone afterwards.
TEST_F(CommandsTest, CommandLineLoadsASet) {
  start({QStringLiteral("-K"), setFile("Cats")});
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("[Cats] Splatto"));
  EXPECT_EQ(CursorNumberOf(*window_->playfield().holeView(7)), 5);
  EXPECT_EQ(window_->playfield().picture(Store::PopUp).pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Bitmap parameters replace the strips; a missing first bitmap shows its message and start-up still finishes.
TEST_F(CommandsTest, CommandLineBitmaps) {
  start({QStringLiteral("notes.txt"), bitmap("pies.BmP", qRgb(9, 9, 9), 1007, 106)});
  EXPECT_EQ(window_->playfield().picture(Store::Pie).pixel(0, 0), qRgb(9, 9, 9));
  window_.reset();
  start({dir_.filePath("missing.bmp"), bitmap("second.bmp", qRgb(7, 7, 7))});
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_NE(window_->playfield().picture(Store::Pie).pixel(0, 0), qRgb(7, 7, 7));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(window_->playfield().holeArea->pos(), QPoint(15, 82));
}
}  // namespace

// A set or a bitmap on the command line that is a named pipe or a device is refused at once with
// the usual box, and start-up finishes: the game never waits for a writer to a pipe.
TEST_F(CommandsTest, CommandLinePipesAndDevicesAreRefused) {
  const QString setFifo = dir_.filePath("fifo.SET");
  const QString bitmapFifo = dir_.filePath("fifo.BMP");
  for (const QString& fifo : {setFifo, bitmapFifo}) ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  struct Case {
    QStringList arguments;
    QString boxText;  // the whole text, or for a bitmap the name that the text must hold
  };
  const Case cases[] = {
      {{QStringLiteral("-K"), setFifo}, QStringLiteral("Error, unable to open file...")},
      {{QStringLiteral("-K"), QStringLiteral("/dev/zero")}, QStringLiteral("Error, unable to open file...")},
      {{bitmapFifo}, bitmapFifo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    window_.reset();
    dialogs_.boxes.clear();
    start(c.arguments);
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_TRUE(dialogs_.boxes[0].text.contains(c.boxText)) << dialogs_.boxes[0].text.toStdString();
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Splatto"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}
