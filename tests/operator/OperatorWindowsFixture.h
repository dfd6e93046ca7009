#pragma once
// The forty windows as at start (see MainWindowFixture.h) over the real
// HTTPS client (patient with a loaded machine: PatientHttpClient.h), a
// program folder of their own whose vindra.ini points at a fake operator
// server on 127.0.0.1, and helpers that drive the draw programme by object
// name with real mouse events.

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/MainWindowFixture.h"
#include "model/OperatorSettings.h"
#include "operator/Aktuelltprogram.h"
#include "operator/core/OperatorRequests.h"
#include "support/FakeOperatorServer.h"
#include "support/OperatorFixtures.h"
#include "support/PatientHttpClient.h"

namespace vindra::test {

class OperatorWindowsTest : public MainWindowTest {
protected:
    std::unique_ptr<FakeOperatorServer> Server;
    QTemporaryDir Folder;
    TSpelprogram* P = nullptr;

    void SetUp() override {
        // The windows take their clients while they are made.
        Ctx.Http =
            std::make_shared<PatientHttpClientFactory>([this] { return Ctx.Settings.TrustedCertificatesFile(); });
        MainWindowTest::SetUp();
        Server = std::make_unique<FakeOperatorServer>();
        UseServer(*Server);
        P = Ctx.Spelprogram;
        P->Show();
    }

    std::string FolderText() const { return Folder.path().toStdString() + "/"; }

    // The program folder's vindra.ini points at server (without omit).
    void UseServer(const FakeOperatorServer& server, std::string_view omit = {}) {
        server.WriteSettings(Folder.path().toStdString(), omit);
        Model->ProgramFolder = FolderText();
        Ctx.Settings.Reload();
    }
    // The same with another access key.
    void UseKey(const FakeOperatorServer& server, const std::string& key) {
        UseServer(server, "AccessKey");
        std::ofstream(std::filesystem::path(Folder.path().toStdString()) / "vindra.ini",
                      std::ios::binary | std::ios::app)
            << "AccessKey=" << key << "\r\n";
        Ctx.Settings.Reload();
    }
    // The draw list the server answers with from now on.
    void ServeDraws(const std::vector<FixtureDraw>& draws) {
        FakeResponse r;
        r.Body = DrawListJson(draws);
        Server->Serve("GET", FakeOperatorServer::DrawListPath, r, true);
    }

    template <typename T = QWidget>
    T* InProgramme(const QString& name) {
        T* c = P->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    Label* Cell(const QString& name) { return InProgramme<Label>(name); }
    void Fetch() { InProgramme<Button>("Button1")->Click(); }
    // A click as the player makes it on a label of the draw programme.
    void ClickOn(const QString& name) { QTest::mouseClick(Cell(name), Qt::LeftButton); }
    // A double-click as the toolkit delivers it: a click, then the second
    // press as a double-click, then its release.
    void DoubleClickOn(const QString& name) {
        Label* l = Cell(name);
        QTest::mouseClick(l, Qt::LeftButton);
        QTest::mouseDClick(l, Qt::LeftButton);
        QTest::mouseRelease(l, Qt::LeftButton);
    }

    // Every message shown so far, as one text, for checks that no key shows.
    std::string AllMessages() const {
        std::string all;
        for (const QString& m : Dialogs.Messages) all += m.toStdString() + "\n";
        return all;
    }
    void ExpectNoKeyShown() const {
        const std::string all = AllMessages();
        EXPECT_EQ(all.find(FakeOperatorServer::AccessKey), std::string::npos) << all;
        EXPECT_EQ(all.find(PercentEncode(FakeOperatorServer::AccessKey)), std::string::npos) << all;
    }

    // Where the window pictures go: <build>/pictures.
    static QString PictureFolder() {
        const QString folder = QCoreApplication::applicationDirPath() + "/../pictures";
        QDir().mkpath(folder);
        return folder;
    }
};

}  // namespace vindra::test
