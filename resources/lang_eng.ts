<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TString</name>
    <message>
        <source>Failded!! Invalid Configuration File!!</source>
        <translation>Failed!! Invalid Configuration File!!</translation>
    </message>
    <message>
        <source>You do not have permission</source>
        <translation>No permission</translation>
    </message>
    <message>
        <source>You may now safely unplug the power</source>
        <translation>Now you may unplug the power safely</translation>
    </message>
    <message>
        <source>Be in use device, do not backup</source>
        <translation>Device is using, cannot Backup</translation>
    </message>
    <message>
        <source>Did not have enough HDD space</source>
        <translation>Not enough HDD space</translation>
    </message>
    <message>
        <source>To use this function must be formatted, continue</source>
        <translation>Need to format, continue</translation>
    </message>
    <message>
        <source>The latest data load, continue</source>
        <translation>The latest data will be loaded, continue</translation>
    </message>
</context>
</TS>
