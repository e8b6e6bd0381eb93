<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DeviceEntries</name>
    <message>
        <source>The task would then hold %1 devices, more than the %2 a task may hold. Nothing was changed.</source>
        <translation>任务将含有 %1 台设备，超过一个任务最多可含的 %2 台。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>NvrCalculator</name>
    <message>
        <source>Torvel Stroage Server</source>
        <translation>Torvel 存储服务器</translation>
    </message>
    <message>
        <source>Delvar Stroage Server</source>
        <translation>Delvar 存储服务器</translation>
    </message>
</context>
<context>
    <name>RecordPlans</name>
    <message>
        <source>the task&apos;s device file is damaged</source>
        <translation>任务的设备文件已损坏</translation>
    </message>
    <message>
        <source>the task&apos;s device file is missing and cannot be created</source>
        <translation>任务的设备文件不存在且无法创建</translation>
    </message>
    <message>
        <source>the task&apos;s device file cannot be read</source>
        <translation>无法读取任务的设备文件</translation>
    </message>
</context>
<context>
    <name>ShownRows</name>
    <message>
        <source>The task&apos;s devices were changed outside this window: device %1 (%2) is no longer what the window shows. Nothing was changed.</source>
        <translation>任务的设备已在本窗口之外被更改：设备 %1（%2）已不是窗口所示的设备。未做任何更改。</translation>
    </message>
    <message>
        <source>The task&apos;s devices were changed outside this window: stream %1-%2 is no longer what the window shows. Nothing was changed.</source>
        <translation>任务的设备已在本窗口之外被更改：码流 %1-%2 已不是窗口所示的码流。未做任何更改。</translation>
    </message>
    <message>
        <source>The devices are shown again as they are stored.</source>
        <translation>现按已保存的内容重新显示设备。</translation>
    </message>
</context>
<context>
    <name>TaskEntries</name>
    <message>
        <source>The file %1 holds the devices of no task. Move it out of the Task folder, or give the task another name.</source>
        <translation>文件 %1 中的设备不属于任何任务。请把它移出 Task 文件夹，或给任务另取一个名称。</translation>
    </message>
    <message>
        <source>The task list was changed outside this window: the task %1 is no longer where the window shows it. Nothing was changed. Start the program again to see the task list as it is stored.</source>
        <translation>任务列表已在本窗口之外被更改：任务 %1 已不在窗口所示的位置。未做任何更改。请重新启动程序以查看已保存的任务列表。</translation>
    </message>
    <message>
        <source>The device file %1 cannot be changed in the Task folder. Nothing was changed.</source>
        <translation>无法在 Task 文件夹中更改设备文件 %1。未做任何更改。</translation>
    </message>
    <message>
        <source>The disk that holds the Task folder does not tell letter case apart, and the device file %1 cannot be given a name that differs from its own in letter case alone there. Nothing was changed. Give the task a name that differs in more than letter case.</source>
        <translation>Task 文件夹所在的磁盘不区分字母大小写，无法在其上把设备文件 %1 改为仅大小写不同的名称。未做任何更改。请给任务起一个不只是大小写不同的名称。</translation>
    </message>
</context>
<context>
    <name>TaskFolder</name>
    <message>
        <source>The file %1 records a rename or a deletion of a task that was cut off and could not be finished. Nothing was changed. Start the program again to finish it; if the file is still there, move it out of the Task folder once you have checked the device files of the tasks it names.</source>
        <translation>文件 %1 记录了一次被中断且未能完成的任务重命名或删除。未做任何更改。请重新启动程序以完成它；如果该文件仍然存在，请先检查其中所列任务的设备文件，再将它移出 Task 文件夹。</translation>
    </message>
</context>
<context>
    <name>TaskFolderLock</name>
    <message>
        <source>Nothing was changed: the lock file %1 of the Task folder cannot be read, so this program cannot tell whether another program took the folder over.</source>
        <translation>未做任何更改：无法读取 Task 文件夹的锁文件 %1，因此本程序无法判断是否有其他程序接管了该文件夹。</translation>
    </message>
    <message>
        <source>Nothing was changed: the lock file %1, which kept the Task folder to this program, was removed or replaced, so this program changes nothing more in the folder. Close this program and start it again.</source>
        <translation>未做任何更改：为本程序保留 Task 文件夹的锁文件 %1 已被删除或替换，因此本程序不再更改该文件夹中的任何内容。请关闭本程序后重新启动。</translation>
    </message>
    <message>
        <source>Nothing was changed: the program %1 (process %2) on this computer took over the Task folder %3, so this program changes nothing more in it. Close this program.</source>
        <translation>未做任何更改：本计算机上的程序 %1（进程 %2）已接管 Task 文件夹 %3，因此本程序不再更改其中的任何内容。请关闭本程序。</translation>
    </message>
    <message>
        <source>Nothing was changed: the program %1 on the computer %2 took over the Task folder %3, so this program changes nothing more in it. Close this program.</source>
        <translation>未做任何更改：计算机 %2 上的程序 %1 已接管 Task 文件夹 %3，因此本程序不再更改其中的任何内容。请关闭本程序。</translation>
    </message>
</context>
<context>
    <name>TaskName</name>
    <message>
        <source>The task name is invalid</source>
        <translation>任务名称无效</translation>
    </message>
    <message>
        <source>The name contains illegal character</source>
        <translation>名称包含非法字符</translation>
    </message>
    <message>
        <source>The task name is too long for a file name.</source>
        <translation>任务名称太长，无法用作文件名。</translation>
    </message>
</context>
<context>
    <name>XmlDataFile</name>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>%1 所在的磁盘已满。</translation>
    </message>
    <message>
        <source>The folder %1 is missing.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>无法写入文件夹 %1。</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.</source>
        <translation>无法保存文件 %1。</translation>
    </message>
    <message>
        <source>The change was not saved: the file %1 would then hold more than the program reads (%2 MB, %3 elements, elements nested %4 deep, %5 attributes on one element). The file is as it was.</source>
        <translation>更改未保存：文件 %1 将超出本程序所能读取的范围（%2 MB、%3 个元素、元素嵌套 %4 层、单个元素 %5 个属性）。文件保持原样。</translation>
    </message>
    <message>
        <source>The change was not saved: the file %1 holds text, written by hand or by another program, that could not be written back as it reads. The file is as it was.</source>
        <translation>更改未保存：文件 %1 含有手工或其他程序写入的文本，无法按其读取时的样子写回。文件保持原样。</translation>
    </message>
    <message>
        <source>The file %1 is missing and cannot be created.</source>
        <translation>文件 %1 不存在，也无法创建。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a file of this program.</source>
        <translation>文件 %1 已损坏或不是本程序的文件。</translation>
    </message>
</context>
</TS>
