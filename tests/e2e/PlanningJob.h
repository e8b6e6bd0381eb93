// The stage that makes the planning job through the main window, step by step.
#pragma once

#include "JobStage.h"

/// The planning job made from an empty program folder through the main
/// window's widgets, as a planner makes it, a slot a step; the report's two
/// files are saved into @p outFolder.
class PlanningJob : public JobStage
{
    Q_OBJECT
public:
    PlanningJob(int language, const QString &outFolder, QObject *parent = nullptr);
    ~PlanningJob() override;
    Q_DISABLE_COPY_MOVE(PlanningJob)

private slots:
    void createTheTask();
    void addTwoCamerasADomeAndADvr();
    void createATaskFromASolution();
    void changeACountInTheList();
    void editTheStreams();
    void paintAndCopyTheRecordPlan();
    void addABracketAShieldAndALens();
    void calculateStorageOnTheNvrPath();
    void calculateStorageOnTheCvrPathWithRaid5();
    void calculateTheBandwidth();
    void calculateStreamServersAndClients();
    void openTheReport();
    void saveTheReportAsPdf();
    void saveTheReportAsAWorkbook();
    void closeTheProgram();

private:
    /// Opens the report, saves it with @p button into the out folder as
    /// @p name, and gives the path of the file written.
    QString saveReport(const char *button, const QString &name, const QString &extension);

    const QString m_outFolder;
};
