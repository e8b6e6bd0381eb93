<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KavrinGUIToolkit::CBaseDialog</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KavrinGUIToolkit::CBaseDialogWithBottom</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KavrinGUIToolkit::CChaseDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KavrinGUIToolkit::CLockFile</name>
    <message>
        <source>The lock file %1 cannot be made: this user may not make files in its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: the system refused to make or write it (its folder may be missing, or the disk full).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: a folder or a link of that name is in its place. Move it away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KavrinGUIToolkit::CPathComboBox</name>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KavrinGUIToolkit::CWarningDlg</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
