#pragma once
// Two tables as other programs put them on the clipboard, written by hand
// after what those programs produce.

namespace ClipboardTest {

// What a spreadsheet writes: upper-case tags, unquoted attributes, a style
// sheet in a comment, spans and alignments as attributes, empty cells as a
// line break.
inline const char* const SpreadsheetHtml = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML>
<HEAD>
	<META HTTP-EQUIV="CONTENT-TYPE" CONTENT="text/html; charset=utf-8">
	<TITLE>ignored</TITLE>
	<STYLE>
		<!-- BODY,DIV,TABLE,THEAD,TBODY,TFOOT,TR,TH,TD,P { font-family:"Liberation Sans"; font-size:x-small } -->
	</STYLE>
</HEAD>
<BODY TEXT="#000000">
<TABLE FRAME=VOID CELLSPACING=0 COLS=3 RULES=NONE BORDER=0>
	<COLGROUP><COL WIDTH=86><COL WIDTH=86><COL WIDTH=86></COLGROUP>
	<TBODY>
		<TR>
			<TD COLSPAN=2 ROWSPAN=2 WIDTH=172 HEIGHT=34 ALIGN=CENTER VALIGN=MIDDLE>Merged &amp; centred</TD>
			<TD ALIGN=LEFT>Q1</TD>
		</TR>
		<TR>
			<TD ALIGN=RIGHT VALIGN=BOTTOM SDVAL="42" SDNUM="1033;">42</TD>
		</TR>
		<TR>
			<TD HEIGHT=17 ALIGN=LEFT>line one<BR>line two</TD>
			<TD ALIGN=LEFT><BR></TD>
			<TD ALIGN=LEFT>&lt;tag&gt; &quot;q&quot;</TD>
		</TR>
	</TBODY>
</TABLE>
</BODY>
</HTML>
)";

// What a browser writes for a selected table: a heading row of th, quoted
// attributes, inline styles, markup indented with line breaks inside cells.
inline const char* const BrowserHtml =
    R"(<meta http-equiv="content-type" content="text/html; charset=utf-8"><table class="data">
  <thead>
    <tr>
      <th>Name</th>
      <th colspan="2">Scores</th>
    </tr>
  </thead>
  <tbody>
    <tr>
      <td rowspan="2">
        Ann&nbsp;Lee
      </td>
      <td style="text-align: right;">1</td>
      <td>2</td>
    </tr>
    <tr>
      <td>3</td>
      <td><p>four</p><p>lines&#x21;</p></td>
    </tr>
  </tbody>
</table>)";

}  // namespace ClipboardTest
