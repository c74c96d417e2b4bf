<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VEXA-cm.uir</name>
    <message>
        <source>VEXA-60系列色彩管理-L*a*b*</source>
        <comment>PANEL</comment>
        <translation>VEXA-60 Series Colour Management - L*a*b*</translation>
    </message>
    <message>
        <source>色品坐标</source>
        <comment>PANEL.PANEL_CHECKBOX_3</comment>
        <translation>Chromaticity</translation>
    </message>
    <message>
        <source>样品列表</source>
        <comment>PANEL.PANEL_TREE#name</comment>
        <translation>Sample list</translation>
    </message>
    <message>
        <source>CIE1976(国际米制)</source>
        <comment>PANEL.PANEL_CHECKBOX</comment>
        <translation>CIE 1976</translation>
    </message>
    <message>
        <source>亨特空间</source>
        <comment>PANEL.PANEL_CHECKBOX_2</comment>
        <translation>Hunter Lab</translation>
    </message>
    <message>
        <source>白度</source>
        <comment>PANEL.PANEL_CHECKBOX_5</comment>
        <translation>Whiteness</translation>
    </message>
    <message>
        <source>偏色 dE*</source>
        <comment>PANEL.PANEL_NUMERIC_24#name</comment>
        <translation>Cast dE*</translation>
    </message>
    <message>
        <source>偏色 db*</source>
        <comment>PANEL.PANEL_NUMERIC_21#name</comment>
        <translation>Cast db*</translation>
    </message>
    <message>
        <source>偏色 da*</source>
        <comment>PANEL.PANEL_NUMERIC_22#name</comment>
        <translation>Cast da*</translation>
    </message>
    <message>
        <source>合格 dE*</source>
        <comment>PANEL.PANEL_NUMERIC_25#name</comment>
        <translation>Pass dE*</translation>
    </message>
    <message>
        <source>偏色 dL*</source>
        <comment>PANEL.PANEL_NUMERIC_23#name</comment>
        <translation>Cast dL*</translation>
    </message>
    <message>
        <source>合格 db*</source>
        <comment>PANEL.PANEL_NUMERIC_10#name</comment>
        <translation>Pass db*</translation>
    </message>
    <message>
        <source>合格 da*</source>
        <comment>PANEL.PANEL_NUMERIC_11#name</comment>
        <translation>Pass da*</translation>
    </message>
    <message>
        <source>合格 dL*</source>
        <comment>PANEL.PANEL_NUMERIC_12#name</comment>
        <translation>Pass dL*</translation>
    </message>
    <message>
        <source>标准 b*</source>
        <comment>PANEL.PANEL_NUMERIC_9#name</comment>
        <translation>Standard b*</translation>
    </message>
    <message>
        <source>标准 a*</source>
        <comment>PANEL.PANEL_NUMERIC_8#name</comment>
        <translation>Standard a*</translation>
    </message>
    <message>
        <source>标准 L*</source>
        <comment>PANEL.PANEL_NUMERIC_7#name</comment>
        <translation>Standard L*</translation>
    </message>
    <message>
        <source>样品 b*</source>
        <comment>PANEL.PANEL_NUMERIC_18#name</comment>
        <translation>Sample b*</translation>
    </message>
    <message>
        <source>样品 L*</source>
        <comment>PANEL.PANEL_NUMERIC_19#name</comment>
        <translation>Sample L*</translation>
    </message>
    <message>
        <source>样品 a*</source>
        <comment>PANEL.PANEL_NUMERIC_20#name</comment>
        <translation>Sample a*</translation>
    </message>
    <message>
        <source>样品 dE*</source>
        <comment>PANEL.PANEL_NUMERIC_13#name</comment>
        <translation>Sample dE*</translation>
    </message>
    <message>
        <source>样品 db*</source>
        <comment>PANEL.PANEL_NUMERIC_14#name</comment>
        <translation>Sample db*</translation>
    </message>
    <message>
        <source>样品 dL*</source>
        <comment>PANEL.PANEL_NUMERIC_15#name</comment>
        <translation>Sample dL*</translation>
    </message>
    <message>
        <source>样品 da*</source>
        <comment>PANEL.PANEL_NUMERIC_16#name</comment>
        <translation>Sample da*</translation>
    </message>
    <message>
        <source>标准样品数据</source>
        <comment>PANEL.PANEL_TEXTMSG</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>色差超差判定基准</source>
        <comment>PANEL.PANEL_TEXTMSG_2</comment>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>色度空间选择</source>
        <comment>PANEL.PANEL_TEXTMSG_3</comment>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>备注</source>
        <comment>PANEL.PANEL_TEXTBOX</comment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>偏暗</source>
        <comment>PANEL.PANEL_TEXTMSG_6</comment>
        <translation>Darker</translation>
    </message>
    <message>
        <source>dL* 判定</source>
        <comment>PANEL.PANEL_TEXTMSG_6#name</comment>
        <translation>dL* verdict</translation>
    </message>
    <message>
        <source>偏暗</source>
        <comment>PANEL.PANEL_TEXTMSG_6#text</comment>
        <translation>Darker</translation>
    </message>
    <message>
        <source>色度图</source>
        <comment>PANEL.PANEL_GRAPH#name</comment>
        <translation>Chromaticity diagram</translation>
    </message>
    <message>
        <source>偏黄</source>
        <comment>PANEL.PANEL_TEXTMSG_7</comment>
        <translation>Yellower</translation>
    </message>
    <message>
        <source>db* 判定</source>
        <comment>PANEL.PANEL_TEXTMSG_7#name</comment>
        <translation>db* verdict</translation>
    </message>
    <message>
        <source>偏黄</source>
        <comment>PANEL.PANEL_TEXTMSG_7#text</comment>
        <translation>Yellower</translation>
    </message>
    <message>
        <source>偏红</source>
        <comment>PANEL.PANEL_TEXTMSG_8</comment>
        <translation>Redder</translation>
    </message>
    <message>
        <source>da* 判定</source>
        <comment>PANEL.PANEL_TEXTMSG_8#name</comment>
        <translation>da* verdict</translation>
    </message>
    <message>
        <source>偏红</source>
        <comment>PANEL.PANEL_TEXTMSG_8#text</comment>
        <translation>Redder</translation>
    </message>
    <message>
        <source>样品名称:</source>
        <comment>PANEL.PANEL_TEXTMSG_4</comment>
        <translation>Sample:</translation>
    </message>
    <message>
        <source>未选择</source>
        <comment>PANEL.PANEL_TEXTMSG_5</comment>
        <translation>None selected</translation>
    </message>
    <message>
        <source>样品名称</source>
        <comment>PANEL.PANEL_TEXTMSG_5#name</comment>
        <translation>Sample</translation>
    </message>
    <message>
        <source>未选择</source>
        <comment>PANEL.PANEL_TEXTMSG_5#text</comment>
        <translation>None selected</translation>
    </message>
    <message>
        <source>统计曲线</source>
        <comment>PANEL.PANEL_CHECKBOX_6</comment>
        <translation>Graph</translation>
    </message>
    <message>
        <source>数据分析</source>
        <comment>PANEL.PANEL_CHECKBOX_7</comment>
        <translation>Details</translation>
    </message>
    <message>
        <source>统计表格</source>
        <comment>PANEL.PANEL_CHECKBOX_4</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>统计表格</source>
        <comment>PANEL.PANEL_TABLE#name</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>样品采集时间</source>
        <comment>PANEL.PANEL_TEXTMSG_10#name</comment>
        <translation>Measured on</translation>
    </message>
    <message>
        <source>样品采集时间:</source>
        <comment>PANEL.PANEL_TEXTMSG_9</comment>
        <translation>Measured on:</translation>
    </message>
    <message>
        <source>重新计算</source>
        <comment>PANEL.PANEL_COMMANDBUTTON</comment>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>统计曲线</source>
        <comment>PANEL.PANEL_GRAPH_2#name</comment>
        <translation>Graph</translation>
    </message>
    <message>
        <source>合格</source>
        <comment>PANEL.PANEL_TEXTMSG_11</comment>
        <translation>Pass</translation>
    </message>
    <message>
        <source>色差判定</source>
        <comment>PANEL.PANEL_TEXTMSG_11#name</comment>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>合格</source>
        <comment>PANEL.PANEL_TEXTMSG_11#text</comment>
        <translation>Pass</translation>
    </message>
    <message>
        <source>合格</source>
        <comment>PANEL.PANEL_TEXTMSG_12</comment>
        <translation>Pass</translation>
    </message>
    <message>
        <source>打印曲线</source>
        <comment>PANEL.PANEL_COMMANDBUTTON_2</comment>
        <translation>Print graph</translation>
    </message>
    <message>
        <source>偏色</source>
        <comment>PANEL.PANEL_TEXTMSG_13</comment>
        <translation>Cast</translation>
    </message>
    <message>
        <source>色差容差图</source>
        <comment>PANEL.PANEL_TOLERANCE_PLOT#name</comment>
        <translation>Tolerance plot</translation>
    </message>
    <message>
        <source>容差图 (da*, db*)</source>
        <comment>PANEL.PANEL_TOLERANCE_CAPTION</comment>
        <translation>Tolerance plot (da*, db*)</translation>
    </message>
    <message>
        <source>判定公式</source>
        <comment>PANEL.PANEL_FORMULA</comment>
        <translation>Formula</translation>
    </message>
    <message>
        <source>ΔE00 (CIEDE2000)</source>
        <comment>PANEL.PANEL_FORMULA#1</comment>
        <translation>ΔE00 (CIEDE2000)</translation>
    </message>
    <message>
        <source>ΔE94 (图文)</source>
        <comment>PANEL.PANEL_FORMULA#4</comment>
        <translation>ΔE94 (graphic arts)</translation>
    </message>
    <message>
        <source>ΔE94 (纺织)</source>
        <comment>PANEL.PANEL_FORMULA#5</comment>
        <translation>ΔE94 (textiles)</translation>
    </message>
    <message>
        <source>各公式色差</source>
        <comment>PANEL.PANEL_DIFFERENCES#name</comment>
        <translation>Differences by formula</translation>
    </message>
    <message>
        <source>判定所用标准</source>
        <comment>PANEL.PANEL_JUDGED_STANDARD#name</comment>
        <translation>Standard judged against</translation>
    </message>
    <message>
        <source>样品</source>
        <comment>PANEL.PANEL_SAMPLE_SWATCH</comment>
        <translation>Sample</translation>
    </message>
    <message>
        <source>样品色样</source>
        <comment>PANEL.PANEL_SAMPLE_SWATCH#name</comment>
        <translation>Sample swatch</translation>
    </message>
    <message>
        <source>标准</source>
        <comment>PANEL.PANEL_STANDARD_SWATCH</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>标准色样</source>
        <comment>PANEL.PANEL_STANDARD_SWATCH#name</comment>
        <translation>Standard swatch</translation>
    </message>
    <message>
        <source>色度空间其他数值</source>
        <comment>PANEL.PANEL_SPACE_LINE#name</comment>
        <translation>Further values of the colour space</translation>
    </message>
    <message>
        <source>白度数值</source>
        <comment>PANEL.PANEL_SPACE_TABLE#name</comment>
        <translation>Whiteness values</translation>
    </message>
    <message>
        <source>标准库</source>
        <comment>PANEL.PANEL_STANDARD_CHOICE</comment>
        <translation>Library</translation>
    </message>
    <message>
        <source>标准库</source>
        <comment>PANEL.PANEL_STANDARD_CHOICE#name</comment>
        <translation>Library</translation>
    </message>
    <message>
        <source>（无）</source>
        <comment>PANEL.PANEL_STANDARD_CHOICE#0</comment>
        <translation>(none)</translation>
    </message>
    <message>
        <source>历史记录</source>
        <comment>PANEL.PANEL_SAMPLE_LOG</comment>
        <translation>History</translation>
    </message>
    <message>
        <source>当前样品的历史记录</source>
        <comment>PANEL.PANEL_SAMPLE_LOG#name</comment>
        <translation>History of this sample</translation>
    </message>
    <message>
        <source>导出表格</source>
        <comment>PANEL.PANEL_EXPORT_TABLE</comment>
        <translation>Export table</translation>
    </message>
    <message>
        <source>统计曲线选择</source>
        <comment>PANEL_2</comment>
        <translation>Statistics graph</translation>
    </message>
    <message>
        <source>所选数据</source>
        <comment>PANEL_2.PANEL_2_RADIOBUTTON</comment>
        <translation>Checked samples</translation>
    </message>
    <message>
        <source>全部数据</source>
        <comment>PANEL_2.PANEL_2_RADIOBUTTON_2</comment>
        <translation>All samples</translation>
    </message>
    <message>
        <source>确定</source>
        <comment>PANEL_2.PANEL_2_COMMANDBUTTON</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>读取进度</source>
        <comment>PANEL_3</comment>
        <translation>Reading the meter</translation>
    </message>
    <message>
        <source>串口选择</source>
        <comment>PANEL_3.PANEL_3_COMPORT</comment>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>串口</source>
        <comment>PANEL_3.PANEL_3_COMPORT#name</comment>
        <translation>Port</translation>
    </message>
    <message>
        <source>取消读数</source>
        <comment>PANEL_3.PANEL_3_COMMANDBUTTON_2</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>读仪器内数据</source>
        <comment>PANEL_3.PANEL_3_COMMANDBUTTON</comment>
        <translation>Read the meter</translation>
    </message>
    <message>
        <source>读取进度</source>
        <comment>PANEL_3.PANEL_3_NUMERICSLIDE#name</comment>
        <translation>Reading the meter</translation>
    </message>
    <message>
        <source>读取状态</source>
        <comment>PANEL_3.PANEL_3_TEXTMSG#name</comment>
        <translation>Reading status</translation>
    </message>
    <message>
        <source>历史记录</source>
        <comment>PANEL_4</comment>
        <translation>History</translation>
    </message>
    <message>
        <source>样品名称</source>
        <comment>PANEL_4.PANEL_4_NAME</comment>
        <translation>Sample</translation>
    </message>
    <message>
        <source>样品名称</source>
        <comment>PANEL_4.PANEL_4_NAME#name</comment>
        <translation>Sample</translation>
    </message>
    <message>
        <source>从</source>
        <comment>PANEL_4.PANEL_4_FROM</comment>
        <translation>From</translation>
    </message>
    <message>
        <source>开始日期</source>
        <comment>PANEL_4.PANEL_4_FROM#name</comment>
        <translation>Start date</translation>
    </message>
    <message>
        <source>到</source>
        <comment>PANEL_4.PANEL_4_TO</comment>
        <translation>To</translation>
    </message>
    <message>
        <source>结束日期</source>
        <comment>PANEL_4.PANEL_4_TO#name</comment>
        <translation>End date</translation>
    </message>
    <message>
        <source>判定</source>
        <comment>PANEL_4.PANEL_4_VERDICT</comment>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>全部</source>
        <comment>PANEL_4.PANEL_4_VERDICT#0</comment>
        <translation>All</translation>
    </message>
    <message>
        <source>合格</source>
        <comment>PANEL_4.PANEL_4_VERDICT#1</comment>
        <translation>Pass</translation>
    </message>
    <message>
        <source>偏色</source>
        <comment>PANEL_4.PANEL_4_VERDICT#2</comment>
        <translation>Cast</translation>
    </message>
    <message>
        <source>超差</source>
        <comment>PANEL_4.PANEL_4_VERDICT#3</comment>
        <translation>Fail</translation>
    </message>
    <message>
        <source>查询</source>
        <comment>PANEL_4.PANEL_4_SEARCH</comment>
        <translation>Search</translation>
    </message>
    <message>
        <source>查询结果</source>
        <comment>PANEL_4.PANEL_4_SUMMARY#name</comment>
        <translation>Results</translation>
    </message>
    <message>
        <source>历史记录表</source>
        <comment>PANEL_4.PANEL_4_TABLE#name</comment>
        <translation>History table</translation>
    </message>
    <message>
        <source>色差趋势</source>
        <comment>PANEL_4.PANEL_4_TREND#name</comment>
        <translation>Colour difference trend</translation>
    </message>
    <message>
        <source>操作员</source>
        <comment>PANEL_4.PANEL_4_OPERATOR</comment>
        <translation>Operator</translation>
    </message>
    <message>
        <source>操作员</source>
        <comment>PANEL_4.PANEL_4_OPERATOR#name</comment>
        <translation>Operator</translation>
    </message>
    <message>
        <source>标准</source>
        <comment>PANEL_4.PANEL_4_STANDARD</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>标准</source>
        <comment>PANEL_4.PANEL_4_STANDARD#name</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>事件记录</source>
        <comment>PANEL_4.PANEL_4_LOG</comment>
        <translation>Events</translation>
    </message>
    <message>
        <source>所选测量的事件记录</source>
        <comment>PANEL_4.PANEL_4_LOG#name</comment>
        <translation>Events of the selected measurement</translation>
    </message>
    <message>
        <source>过程控制</source>
        <comment>PANEL_5</comment>
        <translation>Process Control</translation>
    </message>
    <message>
        <source>数据</source>
        <comment>PANEL_5.PANEL_5_SOURCE</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>数据来源</source>
        <comment>PANEL_5.PANEL_5_SOURCE#name</comment>
        <translation>Data source</translation>
    </message>
    <message>
        <source>本工程</source>
        <comment>PANEL_5.PANEL_5_SOURCE#0</comment>
        <translation>Project</translation>
    </message>
    <message>
        <source>历史记录</source>
        <comment>PANEL_5.PANEL_5_SOURCE#1</comment>
        <translation>History</translation>
    </message>
    <message>
        <source>校验砖</source>
        <comment>PANEL_5.PANEL_5_SOURCE#2</comment>
        <translation>Tile</translation>
    </message>
    <message>
        <source>标准</source>
        <comment>PANEL_5.PANEL_5_STANDARD</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>标准</source>
        <comment>PANEL_5.PANEL_5_STANDARD#name</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>从</source>
        <comment>PANEL_5.PANEL_5_FROM</comment>
        <translation>From</translation>
    </message>
    <message>
        <source>开始日期</source>
        <comment>PANEL_5.PANEL_5_FROM#name</comment>
        <translation>Start date</translation>
    </message>
    <message>
        <source>到</source>
        <comment>PANEL_5.PANEL_5_TO</comment>
        <translation>To</translation>
    </message>
    <message>
        <source>结束日期</source>
        <comment>PANEL_5.PANEL_5_TO#name</comment>
        <translation>End date</translation>
    </message>
    <message>
        <source>量</source>
        <comment>PANEL_5.PANEL_5_QUANTITY</comment>
        <translation>Qty</translation>
    </message>
    <message>
        <source>控制图的量</source>
        <comment>PANEL_5.PANEL_5_QUANTITY#name</comment>
        <translation>Quantity charted</translation>
    </message>
    <message>
        <source>判定色差</source>
        <comment>PANEL_5.PANEL_5_QUANTITY#3</comment>
        <translation>Judged dE</translation>
    </message>
    <message>
        <source>计算</source>
        <comment>PANEL_5.PANEL_5_SHOW</comment>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>PANEL_5.PANEL_5_PRINT</comment>
        <translation>Print</translation>
    </message>
    <message>
        <source>过程控制的数据</source>
        <comment>PANEL_5.PANEL_5_SUMMARY#name</comment>
        <translation>Process control data</translation>
    </message>
    <message>
        <source>控制图</source>
        <comment>PANEL_5.PANEL_5_CHART#name</comment>
        <translation>Control chart</translation>
    </message>
    <message>
        <source>控制限与过程能力</source>
        <comment>PANEL_5.PANEL_5_FIGURES#name</comment>
        <translation>Control limits and capability</translation>
    </message>
    <message>
        <source>违反判异规则的点</source>
        <comment>PANEL_5.PANEL_5_VIOLATIONS#name</comment>
        <translation>Points breaking a rule</translation>
    </message>
    <message>
        <source>事件记录</source>
        <comment>PANEL_6</comment>
        <translation>Events</translation>
    </message>
    <message>
        <source>记录的测量</source>
        <comment>PANEL_6.PANEL_6_WHAT#name</comment>
        <translation>Recorded measurements</translation>
    </message>
    <message>
        <source>记录的校验</source>
        <comment>PANEL_6.PANEL_6_CHAIN#name</comment>
        <translation>Recorded checks</translation>
    </message>
    <message>
        <source>事件记录表</source>
        <comment>PANEL_6.PANEL_6_TABLE#name</comment>
        <translation>Event table</translation>
    </message>
    <message>
        <source>工程</source>
        <comment>MAINBAR.MENU1</comment>
        <translation>Project</translation>
    </message>
    <message>
        <source>打开工程</source>
        <comment>MAINBAR.MENU1.MENU2</comment>
        <translation>Open project</translation>
    </message>
    <message>
        <source>保存</source>
        <comment>MAINBAR.MENU1.SAVE</comment>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <comment>MAINBAR.MENU1.SAVEAS</comment>
        <translation>Save as</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>MAINBAR.MENU1.EXPROT</comment>
        <translation>Export</translation>
    </message>
    <message>
        <source>退出</source>
        <comment>MAINBAR.MENU1.ITEM1</comment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>导入…</source>
        <comment>MAINBAR.MENU1.IMPORTEXCHANGE</comment>
        <translation>Import…</translation>
    </message>
    <message>
        <source>编辑</source>
        <comment>MAINBAR.MEDIT</comment>
        <translation>Edit</translation>
    </message>
    <message>
        <source>设为标准</source>
        <comment>MAINBAR.MEDIT.SeTStd</comment>
        <translation>Set as standard</translation>
    </message>
    <message>
        <source>查找</source>
        <comment>MAINBAR.MEDIT.SEACH</comment>
        <translation>Find</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>MAINBAR.MEDIT.DELETE</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>改名</source>
        <comment>MAINBAR.MEDIT.RENAME</comment>
        <translation>Rename</translation>
    </message>
    <message>
        <source>合并平均…</source>
        <comment>MAINBAR.MEDIT.AVERAGE</comment>
        <translation>Average readings…</translation>
    </message>
    <message>
        <source>全选</source>
        <comment>MAINBAR.MEDIT.SELECTALL</comment>
        <translation>Check all</translation>
    </message>
    <message>
        <source>全不选</source>
        <comment>MAINBAR.MEDIT.SELECTNONE</comment>
        <translation>Check none</translation>
    </message>
    <message>
        <source>反选</source>
        <comment>MAINBAR.MEDIT.INVERT</comment>
        <translation>Invert checks</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <comment>MAINBAR.MEDIT.FINDNEXT</comment>
        <translation>Find next</translation>
    </message>
    <message>
        <source>白度容差…</source>
        <comment>MAINBAR.MEDIT.WHITENESSTOL</comment>
        <translation>Whiteness tolerance…</translation>
    </message>
    <message>
        <source>存入标准库…</source>
        <comment>MAINBAR.MEDIT.SAVESTANDARD</comment>
        <translation>Save to library…</translation>
    </message>
    <message>
        <source>停用标准…</source>
        <comment>MAINBAR.MEDIT.RETIRESTANDARD</comment>
        <translation>Retire standard…</translation>
    </message>
    <message>
        <source>分档块大小…</source>
        <comment>MAINBAR.MEDIT.SHADEBLOCK</comment>
        <translation>Shade block size…</translation>
    </message>
    <message>
        <source>报表</source>
        <comment>MAINBAR.REPORT</comment>
        <translation>Report</translation>
    </message>
    <message>
        <source>预览</source>
        <comment>MAINBAR.REPORT.VIEW</comment>
        <translation>Preview</translation>
    </message>
    <message>
        <source>打印</source>
        <comment>MAINBAR.REPORT.PRINT</comment>
        <translation>Print</translation>
    </message>
    <message>
        <source>批量报告</source>
        <comment>MAINBAR.REPORT.BATCH</comment>
        <translation>Batch report</translation>
    </message>
    <message>
        <source>批量预览</source>
        <comment>MAINBAR.REPORT.BATCHVIEW</comment>
        <translation>Batch preview</translation>
    </message>
    <message>
        <source>签名…</source>
        <comment>MAINBAR.REPORT.SIGN</comment>
        <translation>Sign…</translation>
    </message>
    <message>
        <source>历史记录</source>
        <comment>MAINBAR.REPORT.HISTORY</comment>
        <translation>History</translation>
    </message>
    <message>
        <source>过程控制</source>
        <comment>MAINBAR.REPORT.SPC</comment>
        <translation>Process Control</translation>
    </message>
    <message>
        <source>仪器一致性…</source>
        <comment>MAINBAR.REPORT.AGREEMENT</comment>
        <translation>Meter agreement…</translation>
    </message>
    <message>
        <source>接口</source>
        <comment>MAINBAR.CONECT</comment>
        <translation>Meter</translation>
    </message>
    <message>
        <source>读数</source>
        <comment>MAINBAR.CONECT.RS232C</comment>
        <translation>Read</translation>
    </message>
    <message>
        <source>导入采集文件</source>
        <comment>MAINBAR.CONECT.IMPORT</comment>
        <translation>Import capture file</translation>
    </message>
    <message>
        <source>仪器校验…</source>
        <comment>MAINBAR.CONECT.CHECKMETER</comment>
        <translation>Check meter…</translation>
    </message>
    <message>
        <source>帮助</source>
        <comment>MAINBAR.HELP</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于</source>
        <comment>MAINBAR.HELP.ABOUT</comment>
        <translation>About</translation>
    </message>
    <message>
        <source>导出</source>
        <comment>TREEPOP.DELETE.EXPORT</comment>
        <translation>Export</translation>
    </message>
    <message>
        <source>删除</source>
        <comment>TREEPOP.DELETE.DELETE</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>输出报告</source>
        <comment>TREEPOP.DELETE.REPORT</comment>
        <translation>Report</translation>
    </message>
    <message>
        <source>添加</source>
        <comment>TREEPOP.DELETE.SAMPLEADD</comment>
        <translation>Add</translation>
    </message>
    <message>
        <source>改名</source>
        <comment>TREEPOP.DELETE.RENAME</comment>
        <translation>Rename</translation>
    </message>
    <message>
        <source>设为标准</source>
        <comment>TREEPOP.DELETE.SetSTD</comment>
        <translation>Set as standard</translation>
    </message>
    <message>
        <source>语言 / Language</source>
        <comment>MAINBAR.HELP.LANGUAGE</comment>
        <translation>Language</translation>
    </message>
    <message>
        <source>报告语言…</source>
        <comment>MAINBAR.REPORT.REPORTLANGUAGE</comment>
        <translation>Report language…</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>关于 VEXA-cm</source>
        <translation>About VEXA-cm</translation>
    </message>
    <message>
        <source>VEXA-60 系列色彩管理 VEXA-cm %1
色差与白度仪的数据管理程序

许可：专有软件，版权所有 © 2026 VEXA-cm 开发组
工作文件夹：%2</source>
        <translation>VEXA-60 Series Colour Management VEXA-cm %1
The data manager of the colour-difference and whiteness meter

Licence: proprietary software, copyright © 2026 the VEXA-cm developers
Working folder: %2</translation>
    </message>
</context>
<context>
    <name>chart</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>样品名称</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>样品</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>合格</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>偏色</source>
        <translation>Cast</translation>
    </message>
    <message>
        <source>超差</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>偏暗</source>
        <translation>Darker</translation>
    </message>
    <message>
        <source>偏亮</source>
        <translation>Lighter</translation>
    </message>
    <message>
        <source>偏绿</source>
        <translation>Greener</translation>
    </message>
    <message>
        <source>偏红</source>
        <translation>Redder</translation>
    </message>
    <message>
        <source>偏蓝</source>
        <translation>Bluer</translation>
    </message>
    <message>
        <source>偏黄</source>
        <translation>Yellower</translation>
    </message>
    <message>
        <source>白度低</source>
        <translation>Low whiteness</translation>
    </message>
    <message>
        <source>偏暗 超差</source>
        <translation>Darker, fail</translation>
    </message>
    <message>
        <source>偏亮 超差</source>
        <translation>Lighter, fail</translation>
    </message>
    <message>
        <source>偏绿 超差</source>
        <translation>Greener, fail</translation>
    </message>
    <message>
        <source>偏红 超差</source>
        <translation>Redder, fail</translation>
    </message>
    <message>
        <source>偏蓝 超差</source>
        <translation>Bluer, fail</translation>
    </message>
    <message>
        <source>偏黄 超差</source>
        <translation>Yellower, fail</translation>
    </message>
    <message>
        <source>白度低 超差</source>
        <translation>Low whiteness, fail</translation>
    </message>
    <message>
        <source>合格率</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>超出适用范围</source>
        <translation>out of range</translation>
    </message>
    <message>
        <source>适用</source>
        <translation>in range</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>标准差</source>
        <translation>Std dev</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>极差</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>样品数</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>CIE1976(国际米制)</source>
        <translation>CIE 1976</translation>
    </message>
    <message>
        <source>亨特空间</source>
        <translation>Hunter Lab</translation>
    </message>
    <message>
        <source>色品坐标</source>
        <translation>Chromaticity</translation>
    </message>
    <message>
        <source>白度</source>
        <translation>Whiteness</translation>
    </message>
    <message>
        <source>明度</source>
        <translation>lightness</translation>
    </message>
    <message>
        <source>红绿</source>
        <translation>red-green</translation>
    </message>
    <message>
        <source>黄蓝</source>
        <translation>yellow-blue</translation>
    </message>
    <message>
        <source>彩度</source>
        <translation>chroma</translation>
    </message>
    <message>
        <source>色相角</source>
        <translation>hue angle</translation>
    </message>
    <message>
        <source>总色差（仪器）</source>
        <translation>total difference (meter)</translation>
    </message>
    <message>
        <source>沾色色差</source>
        <translation>staining difference</translation>
    </message>
    <message>
        <source>沾色等级</source>
        <translation>Staining grade</translation>
    </message>
    <message>
        <source>沾色灰卡级数</source>
        <translation>grey scale for staining</translation>
    </message>
    <message>
        <source>亨特明度</source>
        <translation>Hunter lightness</translation>
    </message>
    <message>
        <source>亨特红绿</source>
        <translation>Hunter red-green</translation>
    </message>
    <message>
        <source>亨特黄蓝</source>
        <translation>Hunter yellow-blue</translation>
    </message>
    <message>
        <source>亨特总色差</source>
        <translation>Hunter total difference</translation>
    </message>
    <message>
        <source>亮度因数</source>
        <translation>luminance factor</translation>
    </message>
    <message>
        <source>色品坐标 x</source>
        <translation>chromaticity x</translation>
    </message>
    <message>
        <source>色品坐标 y</source>
        <translation>chromaticity y</translation>
    </message>
    <message>
        <source>CIE白度</source>
        <translation>CIE whiteness</translation>
    </message>
    <message>
        <source>CIE淡色调</source>
        <translation>CIE tint</translation>
    </message>
    <message>
        <source>黄度指数(E313)</source>
        <translation>yellowness index (E313)</translation>
    </message>
    <message>
        <source>R457蓝光白度</source>
        <translation>R457 brightness</translation>
    </message>
    <message>
        <source>亨特白度</source>
        <translation>Hunter whiteness</translation>
    </message>
    <message>
        <source>白度指数 GW</source>
        <translation>whiteness index GW</translation>
    </message>
    <message>
        <source>白度指数 WS</source>
        <translation>whiteness index WS</translation>
    </message>
    <message>
        <source>偏蓝白度指数</source>
        <translation>bluish whiteness index</translation>
    </message>
    <message>
        <source>偏黄白度指数</source>
        <translation>yellowish whiteness index</translation>
    </message>
    <message>
        <source>CIE白度适用范围</source>
        <translation>CIE whiteness range</translation>
    </message>
    <message>
        <source>标准 </source>
        <translation>Standard </translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>(纺织)</source>
        <translation>(textiles)</translation>
    </message>
    <message>
        <source>CIE94 纺织</source>
        <translation>CIE94 textiles</translation>
    </message>
    <message>
        <source>CIE94 图文</source>
        <translation>CIE94 graphic arts</translation>
    </message>
    <message>
        <source>W10 低于标准 &gt; </source>
        <translation>W10 below the standard &gt; </translation>
    </message>
    <message>
        <source>，&gt; </source>
        <translation>, &gt; </translation>
    </message>
    <message>
        <source>（超出色域）</source>
        <translation> (outside sRGB)</translation>
    </message>
    <message>
        <source>555分档</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source> 块 </source>
        <translation> block </translation>
    </message>
    <message>
        <source>1 点超出 3σ̂</source>
        <translation>1 point beyond 3σ̂</translation>
    </message>
    <message>
        <source>连续 3 点中 2 点超出同侧 2σ̂</source>
        <translation>2 of 3 in a row beyond 2σ̂ on one side</translation>
    </message>
    <message>
        <source>连续 5 点中 4 点超出同侧 1σ̂</source>
        <translation>4 of 5 in a row beyond 1σ̂ on one side</translation>
    </message>
    <message>
        <source>连续 8 点在中心线同侧</source>
        <translation>8 in a row on one side of the centre line</translation>
    </message>
    <message>
        <source>移动极差超出其上限</source>
        <translation>moving range above its upper limit</translation>
    </message>
    <message>
        <source>T² 超出其上限</source>
        <translation>T² above its upper limit</translation>
    </message>
    <message>
        <source>MR平均</source>
        <translation>MR mean</translation>
    </message>
    <message>
        <source>少于 </source>
        <translation>fewer than </translation>
    </message>
    <message>
        <source> 个数值，能力指数仅供参考</source>
        <translation> values: the capability indices are indicative only</translation>
    </message>
    <message>
        <source>样品</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
</context>
<context>
    <name>detail</name>
    <message>
        <source>样品</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>超出色域</source>
        <translation>outside sRGB</translation>
    </message>
    <message>
        <source>判定所用标准</source>
        <translation>Judged against</translation>
    </message>
    <message>
        <source>（与当前标准不同）</source>
        <translation> (not the standard in the box)</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>未选择</source>
        <translation>None selected</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>差值</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1
%2</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>历史记录无法读取：</source>
        <translation>The history cannot be read: </translation>
    </message>
    <message>
        <source>共 %1 条%2   %3</source>
        <translation>%1 records%2   %3</translation>
    </message>
    <message>
        <source>（只列出前 100000 条）</source>
        <translation> (the first 100000 listed)</translation>
    </message>
    <message>
        <source>已列出前 %1 条，正在读取其余的记录…</source>
        <translation>The first %1 listed; reading the rest…</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>History</translation>
    </message>
    <message>
        <source>日期的写法是 2026-12-17</source>
        <translation>A date is written 2026-12-17</translation>
    </message>
    <message>
        <source>正在查询历史记录…</source>
        <translation>Searching the history…</translation>
    </message>
    <message>
        <source>查询已取消</source>
        <translation>Search cancelled</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>样品</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>判定色差</source>
        <translation>Judged difference</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>工作站</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <source>操作员</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>记录时间</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <source>%1 (第 %2 版)</source>
        <translation>%1 (version %2)</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>报告语言</source>
        <translation>Report language</translation>
    </message>
    <message>
        <source>测试报告的语言（现在：%1）</source>
        <translation>The test report&apos;s language (now: %1)</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>无法写入 vexa-cm.ini</source>
        <translation>vexa-cm.ini cannot be written</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>process</name>
    <message>
        <source>过程控制</source>
        <translation>Process Control</translation>
    </message>
    <message>
        <source>请打开文件，或选择历史记录</source>
        <translation>Open a project, or choose the history</translation>
    </message>
    <message>
        <source>本工程 %1   %2 个样品</source>
        <translation>This project %1   %2 samples</translation>
    </message>
    <message>
        <source>历史记录中 %1 至 %2 没有记录</source>
        <translation>The history has no records from %1 to %2</translation>
    </message>
    <message>
        <source>历史记录中 %1 至 %2 没有按标准“%3”判定的记录</source>
        <translation>The history has no records from %1 to %2 judged against the standard “%3”</translation>
    </message>
    <message>
        <source>（无名称的标准）</source>
        <translation>(a standard without a name)</translation>
    </message>
    <message>
        <source>这些记录按不同的标准判定（%1%2）：一张控制图只画一个标准的样品，请在“标准”中选一个</source>
        <translation>These records were judged against different standards (%1%2): a control chart shows the samples of one standard; choose one under “Standard”</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>只有 1 条记录：控制限至少要从 2 个点算出</source>
        <translation>Only 1 record: control limits need at least 2 points</translation>
    </message>
    <message>
        <source>日期的写法是 2026-12-17</source>
        <translation>A date is written 2026-12-17</translation>
    </message>
    <message>
        <source>正在读取历史记录…</source>
        <translation>Reading the history…</translation>
    </message>
    <message>
        <source>历史记录无法读取：</source>
        <translation>The history cannot be read: </translation>
    </message>
    <message>
        <source>最早</source>
        <translation>the first</translation>
    </message>
    <message>
        <source>最新</source>
        <translation>the last</translation>
    </message>
    <message>
        <source>历史记录   标准 %1   %2 至 %3   %4 条</source>
        <translation>History   standard %1   %2 to %3   %4 records</translation>
    </message>
    <message>
        <source>（未选）</source>
        <translation>(none chosen)</translation>
    </message>
    <message>
        <source>量: %1   合格限 %2</source>
        <translation>Quantity: %1   pass limit %2</translation>
    </message>
    <message>
        <source>量: %1   容差 ±%2</source>
        <translation>Quantity: %1   tolerance ±%2</translation>
    </message>
    <message>
        <source>校验砖无法读取：</source>
        <translation>The check tiles cannot be read: </translation>
    </message>
    <message>
        <source>校验砖 %1</source>
        <translation>Check tile %1</translation>
    </message>
    <message>
        <source>库中没有校验砖</source>
        <translation>The library has no check tiles</translation>
    </message>
    <message>
        <source>请在“标准”中写上校验砖的名称</source>
        <translation>Write the check tile&apos;s name under “Standard”</translation>
    </message>
    <message>
        <source>校验记录无法读取：</source>
        <translation>The checks cannot be read: </translation>
    </message>
    <message>
        <source>   %1 次校验</source>
        <translation>   %1 checks</translation>
    </message>
    <message>
        <source>这块校验砖还没有校验记录</source>
        <translation>This check tile has no checks yet</translation>
    </message>
    <message>
        <source>只有 1 个样品：控制限至少要从 2 个点算出</source>
        <translation>Only 1 sample: control limits need at least 2 points</translation>
    </message>
    <message>
        <source>   违反判异规则的点 %1 个</source>
        <translation>   %1 points breaking a rule</translation>
    </message>
    <message>
        <source>%1   %2   规则 %3   %4</source>
        <translation>%1   %2   rule %3   %4</translation>
    </message>
    <message>
        <source>过程控制第 %1 点：样品 %2（报表 &gt; 过程控制 回到控制图）</source>
        <translation>Process control point %1: sample %2 (Report &gt; Process Control returns to the chart)</translation>
    </message>
    <message>
        <source>请先计算</source>
        <translation>Calculate first</translation>
    </message>
    <message>
        <source>判定公式: %1</source>
        <translation>Formula: %1</translation>
    </message>
    <message>
        <source>过程控制报告</source>
        <translation>Process Control Report</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>History</translation>
    </message>
    <message>
        <source>-过程控制</source>
        <translation>-process-control</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>测试人:</source>
        <translation>Tested by:</translation>
    </message>
    <message>
        <source>签名:</source>
        <translation>Signatures:</translation>
    </message>
    <message>
        <source>（各分量均在容差内，此为最大分量）</source>
        <translation> (every component within its tolerance: the largest shown)</translation>
    </message>
    <message>
        <source>测试报告</source>
        <translation>Test Report</translation>
    </message>
    <message>
        <source>样品名称:</source>
        <translation>Sample: </translation>
    </message>
    <message>
        <source>采样时间: </source>
        <translation>Measured on: </translation>
    </message>
    <message>
        <source>测试数据:</source>
        <translation>Test data:</translation>
    </message>
    <message>
        <source>分析结果:</source>
        <translation>Analysis:</translation>
    </message>
    <message>
        <source>色样:</source>
        <translation>Swatches:</translation>
    </message>
    <message>
        <source>样品</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>标准对比数据:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>判断条件:</source>
        <translation>Criteria:</translation>
    </message>
    <message>
        <source>白度:</source>
        <translation>Whiteness:</translation>
    </message>
    <message>
        <source>测试条件:</source>
        <translation>Test conditions:</translation>
    </message>
    <message>
        <source>     0/d 照明条件  D65光源  10°视场  符合CIE1976 </source>
        <translation>     0/d geometry  D65 illuminant  10° observer  CIE 1976 </translation>
    </message>
    <message>
        <source>               测试仪器(VEXA-60系列) </source>
        <translation>               Instrument: VEXA-60 series </translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>测试环境:           温度:        湿度:</source>
        <translation>Environment:        Temperature:        Humidity:</translation>
    </message>
    <message>
        <source>报告生成时间:</source>
        <translation>Report generated:</translation>
    </message>
</context>
<context>
    <name>runtime</name>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>样品名称</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>采集时间</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
</context>
</TS>
