<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>InvoiceLife</name>
    <message>
        <source>draft</source>
        <translation>kladde</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>udstedt</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>sendt</translation>
    </message>
    <message>
        <source>partly paid</source>
        <translation>delvist betalt</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>betalt</translation>
    </message>
    <message>
        <source>overdue</source>
        <translation>forfalden</translation>
    </message>
    <message>
        <source>credited</source>
        <translation>krediteret</translation>
    </message>
    <message>
        <source>credit note</source>
        <translation>kreditnota</translation>
    </message>
</context>
</TS>
