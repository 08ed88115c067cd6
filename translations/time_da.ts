<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>ReferringRows</name>
    <message>
        <source>hour row</source>
        <translation>timelinje</translation>
    </message>
    <message>
        <source>hour rows</source>
        <translation>timelinjer</translation>
    </message>
    <message>
        <source>wish</source>
        <translation>ønske</translation>
    </message>
    <message>
        <source>wishes</source>
        <translation>ønsker</translation>
    </message>
    <message>
        <source>licence</source>
        <translation>licens</translation>
    </message>
    <message>
        <source>licences</source>
        <translation>licenser</translation>
    </message>
</context>
</TS>
