<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KavrinGUIToolkit::CBaseDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>KavrinGUIToolkit::CBaseDialogWithBottom</name>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KavrinGUIToolkit::CChaseDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KavrinGUIToolkit::CLockFile</name>
    <message>
        <source>The lock file %1 cannot be made: this user may not make files in its folder.</source>
        <translation>无法创建锁文件 %1：当前用户无权在其所在文件夹中创建文件。</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: the system refused to make or write it (its folder may be missing, or the disk full).</source>
        <translation>无法创建锁文件 %1：系统拒绝创建或写入该文件（其所在文件夹可能不存在，或磁盘已满）。</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be made: a folder or a link of that name is in its place. Move it away.</source>
        <translation>无法创建锁文件 %1：该位置已有同名的文件夹或链接。请将其移走。</translation>
    </message>
    <message>
        <source>its folder cannot be reached</source>
        <translation>无法访问其所在文件夹</translation>
    </message>
</context>
<context>
    <name>KavrinGUIToolkit::CPathComboBox</name>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
</context>
<context>
    <name>KavrinGUIToolkit::CWarningDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
