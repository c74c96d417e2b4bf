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
        <translation>ΔE</translation>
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
    <name>agreement</name>
    <message>
        <source>仪器一致性</source>
        <translation>Meter Agreement</translation>
    </message>
    <message>
        <source>仪器一致性：%1的工程</source>
        <translation>Meter agreement: the project of %1</translation>
    </message>
    <message>
        <source>无法读取工程：</source>
        <translation>Cannot read the project: </translation>
    </message>
    <message>
        <source>仪器 A</source>
        <translation>Meter A</translation>
    </message>
    <message>
        <source>仪器 B</source>
        <translation>Meter B</translation>
    </message>
    <message>
        <source>%1 与 %2 没有同名的样品，无从比较</source>
        <translation>%1 and %2 have no samples of the same name: nothing to compare</translation>
    </message>
    <message>
        <source>&lt;p&gt;仪器 A：%1&lt;br&gt;仪器 B：%2（B 相对 A）&lt;/p&gt;%3</source>
        <translation>&lt;p&gt;Meter A: %1&lt;br&gt;Meter B: %2 (B against A)&lt;/p&gt;%3</translation>
    </message>
</context>
<context>
    <name>average</name>
    <message>
        <source>合并平均</source>
        <translation>Average Readings</translation>
    </message>
    <message>
        <source>请先勾选同一样品的至少 2 个读数</source>
        <translation>Check at least 2 readings of the same sample first</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>
平均值的样品名称：</source>
        <translation>
Name of the average:</translation>
    </message>
    <message>
        <source>内存不足，平均值未能添加</source>
        <translation>Out of memory: the average was not added</translation>
    </message>
    <message>
        <source>已将 %1 个读数的平均值添加为 %2（剔除 %3 个；尚未保存）</source>
        <translation>Added the average of %1 readings as %2 (%3 left out; not saved yet)</translation>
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
    <message>
        <source>量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>容差</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>间隔(天)</source>
        <translation>Every (days)</translation>
    </message>
    <message>
        <source>上次校验</source>
        <translation>Last check</translation>
    </message>
    <message>
        <source>校验砖</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>操作员</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>工作站</source>
        <translation>Workstation</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>上次</source>
        <translation>last</translation>
    </message>
    <message>
        <source>从未校验</source>
        <translation>never checked</translation>
    </message>
    <message>
        <source>没有到期的仪器校验</source>
        <translation>No meter check is due</translation>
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
        <translation>Judged ΔE</translation>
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
    <message>
        <source>与前一条事件的链接不符</source>
        <translation>the link to the event before does not match</translation>
    </message>
    <message>
        <source>内容与其散列值不符</source>
        <translation>the content does not match its hash</translation>
    </message>
    <message>
        <source>共 %1 条   %2</source>
        <translation>%1 records   %2</translation>
    </message>
    <message>
        <source>已列出前 %1 条，正在计数…</source>
        <translation>The first %1 listed, counting…</translation>
    </message>
</context>
<context>
    <name>history_recording</name>
    <message>
        <source>历史记录</source>
        <translation>History</translation>
    </message>
    <message>
        <source>历史记录未能写入，本地暂存也无法保存（%1）：
%2
样品已保存在工程文件中，可稍后用 vexa-cli history import 补录。</source>
        <translation>The history could not be written, nor could the local queue be saved (%1):
%2
The samples are saved in the project file; add them later with vexa-cli history import.</translation>
    </message>
    <message>
        <source>本地暂存文件已损坏，已改名保留为 </source>
        <translation>The local queue file was damaged; it was kept renamed as </translation>
    </message>
    <message>
        <source>，并新建了暂存文件</source>
        <translation>, and a new queue file was made</translation>
    </message>
    <message>
        <source>本地暂存中有 %1 次保存无法读取（%2），已移至一旁（vexa-cli history queue 可查）；其样品仍在工程文件中</source>
        <translation>%1 saves in the local queue could not be read (%2) and were set aside (see vexa-cli history queue); their samples are still in the project files</translation>
    </message>
    <message>
        <source>历史记录拒收 %1 条（%2）：%3；这些样品已留在本地，vexa-cli history queue 可查</source>
        <translation>The history refused %1 rows (%2): %3; these samples are kept locally, see vexa-cli history queue</translation>
    </message>
    <message>
        <source>历史记录已补发</source>
        <translation>The history has been sent what was waiting</translation>
    </message>
    <message>
        <source>历史记录新增 %1 条（%2）</source>
        <translation>%1 rows added to the history (%2)</translation>
    </message>
    <message>
        <source>历史记录数据库暂时无法写入：%1 条记录暂存本地，恢复后自动补发</source>
        <translation>The history database cannot be written for now: %1 rows kept locally, sent when it is back</translation>
    </message>
    <message>
        <source>历史记录数据库暂时无法写入：记录暂存本地（暂存条数无法读取），恢复后自动补发</source>
        <translation>The history database cannot be written for now: rows kept locally (their count cannot be read), sent when it is back</translation>
    </message>
    <message>
        <source>历史记录未能记下平均值由哪些读数得来：%1</source>
        <translation>The history could not record which readings the average came from: %1</translation>
    </message>
    <message>
        <source>历史记录已关闭（vexa-cm.ini 中 history=off）</source>
        <translation>The history is off (history=off in vexa-cm.ini)</translation>
    </message>
</context>
<context>
    <name>import</name>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>保存数据文件</source>
        <translation>Save Data File</translation>
    </message>
    <message>
        <source>导入已取消，未写入任何文件</source>
        <translation>Import cancelled, nothing was written</translation>
    </message>
    <message>
        <source>已有这个文件：</source>
        <translation>This file exists already: </translation>
    </message>
    <message>
        <source>
导入只生成新工程，不会覆盖已有的文件。请换一个文件名。</source>
        <translation>
An import only makes a new project and never overwrites a file. Please choose another name.</translation>
    </message>
    <message>
        <source>导入 CGATS 或 CxF3 文件</source>
        <translation>Import a CGATS or CxF3 File</translation>
    </message>
    <message>
        <source>CGATS 或 CxF3 文件 (*.txt *.cgats *.cgt *.it8 *.ti3 *.cxf)</source>
        <translation>CGATS or CxF3 files (*.txt *.cgats *.cgt *.it8 *.ti3 *.cxf)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>只能导入 CGATS 文件（.txt、.cgats、.it8、.ti3）或 CxF3 文件（.cxf）：
</source>
        <translation>Only CGATS files (.txt, .cgats, .it8, .ti3) or CxF3 files (.cxf) can be imported:
</translation>
    </message>
    <message>
        <source>未导入任何样品：
</source>
        <translation>No sample was imported:
</translation>
    </message>
    <message>
        <source>已从 %1（%2）导入 %3 个样品，存为 %4。</source>
        <translation>Imported %3 samples from %1 (%2), saved as %4.</translation>
    </message>
    <message>
        <source>其中 %1 个由反射光谱算得（D65，10°）。</source>
        <translation>%1 of them computed from reflectance spectra (D65, 10°).</translation>
    </message>
    <message>
        <source>%1 个名称中的空格改为 _。</source>
        <translation>Blanks in %1 names changed to _.</translation>
    </message>
    <message>
        <source>是否打开这个工程？</source>
        <translation>Open this project?</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>不打开</source>
        <translation>Do Not Open</translation>
    </message>
</context>
<context>
    <name>kept_files</name>
    <message>
        <source>公差设置文件</source>
        <translation>the tolerance settings file</translation>
    </message>
    <message>
        <source>工作站设置文件</source>
        <translation>the workstation settings file</translation>
    </message>
    <message>
        <source>历史记录暂存文件</source>
        <translation>the history queue file</translation>
    </message>
    <message>
        <source>历史记录数据库</source>
        <translation>the history database</translation>
    </message>
</context>
<context>
    <name>lab_record</name>
    <message>
        <source>完整: %1 条事件</source>
        <translation>intact: %1 events</translation>
    </message>
    <message>
        <source>第 %1 条事件不符: %2</source>
        <translation>event %1 does not match: %2</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Judged</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Renamed</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>签名</source>
        <translation>Signed</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Averaged</translation>
    </message>
    <message>
        <source> 标准 </source>
        <translation> standard </translation>
    </message>
    <message>
        <source> (第 %1 版)</source>
        <translation> (version %1)</translation>
    </message>
    <message>
        <source> 标准 L* %1 a* %2 b* %3</source>
        <translation> standard L* %1 a* %2 b* %3</translation>
    </message>
    <message>
        <source>从 %1 删除</source>
        <translation>deleted from %1</translation>
    </message>
    <message>
        <source>%1 %2 个样品</source>
        <translation>%1 %2 samples</translation>
    </message>
    <message>
        <source>%1 (第 %2 版) L* %3 a* %4 b* %5 %6 合格≤%7 偏色≤%8</source>
        <translation>%1 (version %2) L* %3 a* %4 b* %5 %6 Pass≤%7 Cast≤%8</translation>
    </message>
    <message>
        <source>%1 个读数的平均：%2</source>
        <translation>average of %1 readings: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>；剔除 </source>
        <translation>; left out </translation>
    </message>
    <message>
        <source>仪器校验</source>
        <translation>Meter check</translation>
    </message>
    <message>
        <source>历史记录无法读取，签名未列出</source>
        <translation>The history cannot be read: signatures not listed</translation>
    </message>
    <message>
        <source>样品 %1 不在历史记录中：请先保存工程</source>
        <translation>Sample %1 is not in the history: save the project first</translation>
    </message>
    <message>
        <source>签名后已修改</source>
        <translation>changed since signed</translation>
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
    <message>
        <source>标准库</source>
        <translation>Standards Library</translation>
    </message>
    <message>
        <source>（已修改）</source>
        <translation> (modified)</translation>
    </message>
    <message>
        <source>（实验室数据库未连上，已存在本机，连上后发送）</source>
        <translation> (the lab database is not reached: kept on this computer, sent when it is)</translation>
    </message>
    <message>
        <source>值或限值已不是 %1 的：编辑 &gt; 存入标准库… 可存为新版本；再选一次这个标准即恢复它的值和限值</source>
        <translation>The values or limits are no longer those of %1: Edit &gt; Save to Library… keeps them as a new version; choosing the standard again restores its values and limits</translation>
    </message>
    <message>
        <source>已不是标准 %1 的值和限值：编辑 &gt; 存入标准库… 可存为新版本</source>
        <translation>No longer the values and limits of standard %1: Edit &gt; Save to Library… keeps them as a new version</translation>
    </message>
    <message>
        <source>本工程按标准 %1 判定</source>
        <translation>This project is judged against standard %1</translation>
    </message>
    <message>
        <source>（其值或限值已修改）</source>
        <translation> (its values or limits changed)</translation>
    </message>
    <message>
        <source>；标准库中没有这一版</source>
        <translation>; the library has no such version</translation>
    </message>
    <message>
        <source>；标准库中已有第 %1 版</source>
        <translation>; the library has version %1 already</translation>
    </message>
    <message>
        <source>新工程的样品按仪器发来的标准判定。改按标准库中的标准判定？</source>
        <translation>The new project&apos;s samples are judged against the standard the meter sent. Judge them against a library standard instead?</translation>
    </message>
    <message>
        <source>选择标准(&amp;S)</source>
        <translation>Choose &amp;Standard</translation>
    </message>
    <message>
        <source>按仪器标准</source>
        <translation>Meter&apos;s Standard</translation>
    </message>
    <message>
        <source>标准库中没有“%1”</source>
        <translation>The library has no “%1”</translation>
    </message>
    <message>
        <source>按标准 %1 重新判定本工程的 %2 个样品？</source>
        <translation>Judge the %2 samples of this project again against standard %1?</translation>
    </message>
    <message>
        <source>未存入：</source>
        <translation>Not saved: </translation>
    </message>
    <message>
        <source>已存为 </source>
        <translation>Saved as </translation>
    </message>
    <message>
        <source>标准值是 L* 0.00 a* 0.00 b* 0.00：请先设定标准，再存入标准库</source>
        <translation>The standard is L* 0.00 a* 0.00 b* 0.00: set the standard first, then save it to the library</translation>
    </message>
    <message>
        <source>%1
%2
判定公式 %3</source>
        <translation>%1
%2
Formula %3</translation>
    </message>
    <message>
        <source>值或限值已不是 %1 的：
%2
存为“%3”的新版本，还是另存为新标准？</source>
        <translation>The values or limits are no longer those of %1:
%2
Save them as a new version of “%3”, or as a new standard?</translation>
    </message>
    <message>
        <source>存为新版本(&amp;V)</source>
        <translation>New &amp;Version</translation>
    </message>
    <message>
        <source>另存为新标准(&amp;N)…</source>
        <translation>&amp;New Standard…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>存为新标准的是：
</source>
        <translation>The new standard is:
</translation>
    </message>
    <message>
        <source>
名称：</source>
        <translation>
Name:</translation>
    </message>
    <message>
        <source>标准库中已有“%1”，未存入</source>
        <translation>The library has “%1” already: not saved</translation>
    </message>
    <message>
        <source>已存入 </source>
        <translation>Saved </translation>
    </message>
    <message>
        <source>请先在“标准库”中选择要停用的标准</source>
        <translation>Choose the standard to retire in “Library” first</translation>
    </message>
    <message>
        <source>停用标准“%1”？
它的各版本留作记录（按它判定过的工程照常打开），标准库中不再列出。
停用原因（可不填）：</source>
        <translation>Retire standard “%1”?
Its versions stay on record (projects judged against it open as before) and the library no longer lists it.
Reason (optional):</translation>
    </message>
    <message>
        <source>未停用：</source>
        <translation>Not retired: </translation>
    </message>
    <message>
        <source>已停用 %1</source>
        <translation>Retired %1</translation>
    </message>
</context>
<context>
    <name>meter_check</name>
    <message>
        <source>仪器校验</source>
        <translation>Meter Check</translation>
    </message>
    <message>
        <source>校验砖无法读取：</source>
        <translation>The check tiles cannot be read: </translation>
    </message>
    <message>
        <source>库中没有校验砖：请先用 vexa-cli tiles add 添加</source>
        <translation>The library has no check tiles: add them with vexa-cli tiles add first</translation>
    </message>
    <message>
        <source>请先读入校验砖，并在左侧选中这次读数</source>
        <translation>Read the check tile first and choose that reading on the left</translation>
    </message>
    <message>
        <source>读数 %1 是哪块校验砖的？</source>
        <translation>Which check tile is reading %1 of?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>校验未能记下：</source>
        <translation>The check was not recorded: </translation>
    </message>
    <message>
        <source>%1：ΔE*ab %2 %3（容差 %4）
dL* %5  da* %6  db* %7
读数 %8 已记入校验记录</source>
        <translation>%1: ΔE*ab %2 %3 (tolerance %4)
dL* %5  da* %6  db* %7
Reading %8 is kept in the check record</translation>
    </message>
    <message>
        <source>%1 上次校验 %2 超差</source>
        <translation>%1 failed its last check %2</translation>
    </message>
    <message>
        <source>%1 到期（上次 %2）</source>
        <translation>%1 is due (last %2)</translation>
    </message>
    <message>
        <source>%1 从未校验</source>
        <translation>%1 was never checked</translation>
    </message>
    <message>
        <source>仪器需要校验：
</source>
        <translation>The meter needs a check:
</translation>
    </message>
    <message>
        <source>

先校验：以左侧选中的校验砖读数校验仪器；也可先读入校验砖，再用 接口 &gt; 仪器校验… 记下这次校验。</source>
        <translation>

Check first: check the meter with the tile reading chosen on the left; or read the tile first, then record the check with Interface &gt; Meter Check….</translation>
    </message>
    <message>
        <source>先校验(&amp;C)</source>
        <translation>&amp;Check First</translation>
    </message>
    <message>
        <source>直接读数</source>
        <translation>Read Now</translation>
    </message>
</context>
<context>
    <name>names</name>
    <message>
        <source>名称是空的</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>名称中不能有空格或控制字符</source>
        <translation>A name cannot hold blanks or control characters</translation>
    </message>
    <message>
        <source>名称中有无法保存的字符</source>
        <translation>The name holds characters that cannot be saved</translation>
    </message>
    <message>
        <source>名称太长：最多31个字节（15个汉字）</source>
        <translation>The name is too long: at most 31 bytes (15 Chinese characters)</translation>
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
    <name>project</name>
    <message>
        <source>文件的行尾只有回车符，有 %1 行未读入</source>
        <translation>The file&apos;s lines end in carriage returns only: %1 lines were not read</translation>
    </message>
    <message>
        <source>文件第 %1 行后还有 %2 行未读入</source>
        <translation>%2 lines after line %1 of the file were not read</translation>
    </message>
    <message>
        <source>打开工程</source>
        <translation>Open Project</translation>
    </message>
    <message>
        <source>不是工程文件
</source>
        <translation>Not a project file
</translation>
    </message>
    <message>
        <source>文件打开失败
</source>
        <translation>The file cannot be opened
</translation>
    </message>
    <message>
        <source>，保存将不包含这些内容</source>
        <translation>; saving will leave them out</translation>
    </message>
    <message>
        <source>打开数据文件</source>
        <translation>Open Data File</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>没有勾选的样品：请先勾选要删除的样品</source>
        <translation>No sample is checked: check the samples to delete first</translation>
    </message>
    <message>
        <source>删除当前样品？</source>
        <translation>Delete the Current Sample?</translation>
    </message>
    <message>
        <source>没有勾选的样品。是否删除当前样品 %1?</source>
        <translation>No sample is checked. Delete the current sample %1?</translation>
    </message>
    <message>
        <source>删除选中样品？</source>
        <translation>Delete the Checked Samples?</translation>
    </message>
    <message>
        <source>是否删除选中的 %1 个样品?</source>
        <translation>Delete the %1 checked samples?</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>请先打开工程：新样品加在打开的工程中</source>
        <translation>Open a project first: new samples are added to the open project</translation>
    </message>
    <message>
        <source>新样品的名称:</source>
        <translation>Name of the new sample:</translation>
    </message>
    <message>
        <source>样品 %1 的 X Y Z（D65/10°，以空格分开）:</source>
        <translation>X Y Z of sample %1 (D65/10°, separated by blanks):</translation>
    </message>
    <message>
        <source>X、Y、Z 是 0 到 1000 之间的三个数，例如 78.50 83.20 88.90</source>
        <translation>X, Y, Z are three numbers from 0 to 1000, for example 78.50 83.20 88.90</translation>
    </message>
    <message>
        <source>内存不足，样品未能添加</source>
        <translation>Out of memory: the sample was not added</translation>
    </message>
</context>
<context>
    <name>reading</name>
    <message>
        <source>正在取消…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>读数</source>
        <translation>Read Meter</translation>
    </message>
    <message>
        <source>读数无法追加到当前工程：</source>
        <translation>The readings cannot be appended to the open project: </translation>
    </message>
    <message>
        <source>已将 %1 个样品追加到 %2（尚未保存）</source>
        <translation>Appended %1 samples to %2 (not saved yet)</translation>
    </message>
    <message>
        <source>读数已存为 %1（%2 个样品）。</source>
        <translation>The readings are saved as %1 (%2 samples).</translation>
    </message>
    <message>
        <source>
是否打开这个工程？</source>
        <translation>
Open this project?</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>不打开</source>
        <translation>Do Not Open</translation>
    </message>
    <message>
        <source>
打开这个新工程，还是把读数追加到当前工程 </source>
        <translation>
Open the new project, or append the readings to the open project </translation>
    </message>
    <message>
        <source>？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>打开新工程(&amp;O)</source>
        <translation>&amp;Open New Project</translation>
    </message>
    <message>
        <source>追加到当前工程(&amp;A)</source>
        <translation>&amp;Append to Open Project</translation>
    </message>
    <message>
        <source>都不</source>
        <translation>Neither</translation>
    </message>
    <message>
        <source>保存数据文件</source>
        <translation>Save Data File</translation>
    </message>
    <message>
        <source>采集文件保存在 </source>
        <translation>The capture file is kept at </translation>
    </message>
    <message>
        <source>
可用 接口 &gt; 导入采集文件 转换为工程</source>
        <translation>
Interface &gt; Import Capture File turns it into a project</translation>
    </message>
    <message>
        <source>仪器共有 %1 条记录，只有 %2 条存入工程</source>
        <translation>The meter holds %1 records; only %2 went into the project</translation>
    </message>
    <message>
        <source>第 %1 条记录未及时应答，未存入工程</source>
        <translation>Record %1 was not answered in time and is not in the project</translation>
    </message>
    <message>
        <source>第 %1 条记录传输中断，未存入工程（原样保留在采集文件中）</source>
        <translation>Record %1 was cut off and is not in the project (kept as it came in the capture file)</translation>
    </message>
    <message>
        <source>第 %1 条记录无法读取，未存入工程（原样保留在采集文件中）</source>
        <translation>Record %1 cannot be read and is not in the project (kept as it came in the capture file)</translation>
    </message>
    <message>
        <source>串口 </source>
        <translation>Serial port </translation>
    </message>
    <message>
        <source> 无法打开</source>
        <translation> cannot be opened</translation>
    </message>
    <message>
        <source>已读取 %1 条，共 %2 条</source>
        <translation>%1 of %2 records read</translation>
    </message>
    <message>
        <source>仪器无应答：</source>
        <translation>The meter does not answer: </translation>
    </message>
    <message>
        <source>采集文件无法创建</source>
        <translation>The capture file cannot be made</translation>
    </message>
    <message>
        <source>采集文件写入失败，</source>
        <translation>The capture file cannot be written, </translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>仪器连接已断开：</source>
        <translation>The meter was disconnected: </translation>
    </message>
    <message>
        <source>仪器数据异常：</source>
        <translation>The meter sent bad data: </translation>
    </message>
    <message>
        <source>COM%1（%2）</source>
        <translation>COM%1 (%2)</translation>
    </message>
    <message>
        <source>正在连接仪器…</source>
        <translation>Connecting to the meter…</translation>
    </message>
    <message>
        <source>正在读取第 %1 条，共 %2 条</source>
        <translation>Reading record %1 of %2</translation>
    </message>
    <message>
        <source>导入采集文件</source>
        <translation>Import Capture File</translation>
    </message>
</context>
<context>
    <name>record_log</name>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>操作员</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>工作站</source>
        <translation>Workstation</translation>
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
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>原因</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>历史记录无法读取：</source>
        <translation>The history cannot be read: </translation>
    </message>
    <message>
        <source>样品 %1（%2）不在历史记录中：保存工程后才有记录</source>
        <translation>Sample %1 (%2) is not in the history: it is recorded when the project is saved</translation>
    </message>
    <message>
        <source>样品 %1（测量 %2，%3）的事件：%4 条</source>
        <translation>Events of sample %1 (measured %2, %3): %4</translation>
    </message>
    <message>
        <source>记录校验 </source>
        <translation>Record check: </translation>
    </message>
    <message>
        <source>记录无法校验：</source>
        <translation>The record cannot be checked: </translation>
    </message>
    <message>
        <source>事件记录</source>
        <translation>Event Log</translation>
    </message>
    <message>
        <source>正在读取事件记录…</source>
        <translation>Reading the event log…</translation>
    </message>
    <message>
        <source>事件记录 - </source>
        <translation>Event Log - </translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>History</translation>
    </message>
    <message>
        <source>请选择样品</source>
        <translation>Choose a sample</translation>
    </message>
    <message>
        <source>请先在表中选择一条记录</source>
        <translation>Choose a row of the table first</translation>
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
    <message>
        <source>报告输出</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>请选择样品</source>
        <translation>Choose a sample</translation>
    </message>
    <message>
        <source>批量报告</source>
        <translation>Batch Report</translation>
    </message>
    <message>
        <source>请打开文件</source>
        <translation>Open a file first</translation>
    </message>
    <message>
        <source>打印失败</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>打印完成，已写入 </source>
        <translation>Printed, written to </translation>
    </message>
    <message>
        <source>打印完成</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>批量检测报告</source>
        <translation>Batch Test Report</translation>
    </message>
    <message>
        <source>-批量报告</source>
        <translation>-batch-report</translation>
    </message>
    <message>
        <source>无法生成报告：内存不足</source>
        <translation>The report cannot be made: out of memory</translation>
    </message>
    <message>
        <source>测试报告 </source>
        <translation>Test Report </translation>
    </message>
    <message>
        <source>共 %1 组</source>
        <translation>%1 groups</translation>
    </message>
    <message>
        <source>%1 个</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>工程</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>判定基准</source>
        <translation>Tolerances</translation>
    </message>
    <message>
        <source>判定公式</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>色度空间</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>样品数</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>白度容差</source>
        <translation>Whiteness tolerance</translation>
    </message>
    <message>
        <source>（CIE 白度只适用于 40 &lt; W10 &lt; 5Y − 280、−4 &lt; T10 &lt; 2 的近白色）</source>
        <translation>(CIE whiteness holds only for near-whites with 40 &lt; W10 &lt; 5Y − 280 and −4 &lt; T10 &lt; 2)</translation>
    </message>
    <message>
        <source>判定所用标准</source>
        <translation>Judged against</translation>
    </message>
    <message>
        <source>各样品不尽相同（%1 个标准），见表中每组样品前的标准行</source>
        <translation>not the same for every sample (%1 standards): see the standard line before each group of samples</translation>
    </message>
    <message>
        <source>（与当前标准 %1 不同）</source>
        <translation> (not the current standard %1)</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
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
    <message>
        <source>分档</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>第 %1 页 / 共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>过程控制报告</source>
        <translation>Process Control Report</translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>没有点违反判异规则</source>
        <translation>No point breaks a rule</translation>
    </message>
    <message>
        <source>违反判异规则的点（%1 个）</source>
        <translation>Points that break a rule (%1)</translation>
    </message>
</context>
<context>
    <name>runtime</name>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>save</name>
    <message>
        <source>CSV 表格 (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Excel 工作簿 (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>数据导出</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>请选择数据</source>
        <translation>Choose the data</translation>
    </message>
    <message>
        <source>请打开文件，并选择要导出的数据</source>
        <translation>Open a file and choose the data to export</translation>
    </message>
    <message>
        <source>替换已有的文件？
</source>
        <translation>Replace the existing file?
</translation>
    </message>
    <message>
        <source>替换(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>已取消，未写入任何文件</source>
        <translation> cancelled, nothing was written</translation>
    </message>
    <message>
        <source>已导出 %1 个样品到 %2</source>
        <translation>Exported %1 samples to %2</translation>
    </message>
    <message>
        <source>保存数据文件</source>
        <translation>Save Data File</translation>
    </message>
    <message>
        <source>工程文件 (*.col)</source>
        <translation>Project files (*.col)</translation>
    </message>
    <message>
        <source>追加到已有的工程？
</source>
        <translation>Append to the existing project?
</translation>
    </message>
    <message>
        <source>
（其中原有的样品保留，这些样品加在后面）</source>
        <translation>
(its samples stay; these are added after them)</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Append</translation>
    </message>
    <message>
        <source>%1 个样品都已在 %2 中，未重复写入</source>
        <translation>All %1 samples are in %2 already: nothing written twice</translation>
    </message>
    <message>
        <source>%1 中已有其中 %2 个样品（未重复写入），加入了 %3 个新的</source>
        <translation>%1 held %2 of the samples already (not written twice); %3 new ones were added</translation>
    </message>
    <message>
        <source>文件保存失败
</source>
        <translation>The file cannot be saved
</translation>
    </message>
    <message>
        <source>打开的工程</source>
        <translation>the open project</translation>
    </message>
    <message>
        <source>不能写入 </source>
        <translation>Cannot write </translation>
    </message>
    <message>
        <source>
它是</source>
        <translation>
It is </translation>
    </message>
    <message>
        <source>，写入会毁掉其中的内容。请换一个文件名。</source>
        <translation>; writing would destroy what it holds. Please choose another name.</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>，保存将删去这些内容。是否保存?</source>
        <translation>; saving will remove them. Save?</translation>
    </message>
    <message>
        <source>已保存 </source>
        <translation>Saved </translation>
    </message>
    <message>
        <source>文件已经更改？</source>
        <translation>The File Has Changed</translation>
    </message>
    <message>
        <source>是否保存?</source>
        <translation>Save?</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>不保存(&amp;N)</source>
        <translation>Do &amp;Not Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>已另存为 %1（%2 个样品）；打开的仍是 %3</source>
        <translation>Saved as %1 (%2 samples); %3 is still the one open</translation>
    </message>
    <message>
        <source>导出表格</source>
        <translation>Export Table</translation>
    </message>
    <message>
        <source>导出表格已取消，未写入任何文件</source>
        <translation>Export Table cancelled, nothing was written</translation>
    </message>
    <message>
        <source>表格导出为 .xlsx 或 .csv 文件：
</source>
        <translation>A table is exported as an .xlsx or .csv file:
</translation>
    </message>
</context>
<context>
    <name>selection</name>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>统计表格中找不到名称含“%1”的样品</source>
        <translation>The statistics table has no sample whose name holds “%1”</translation>
    </message>
    <message>
        <source>找不到名称含“%1”的样品</source>
        <translation>No sample&apos;s name holds “%1”</translation>
    </message>
    <message>
        <source>样品名称（部分即可）:</source>
        <translation>Sample name (a part will do):</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>设置文件 %1 无法读取，改用默认的判定基准：%2</source>
        <translation>The settings file %1 cannot be read; the default tolerances are used: %2</translation>
    </message>
    <message>
        <source>%1 的判定基准不能为负数</source>
        <translation>The tolerance of %1 cannot be negative</translation>
    </message>
    <message>
        <source>%1 的%2基准 %3 大于%4基准 %5：%2的样品必须也在%4基准之内，请先调大%4基准，或调小%2基准</source>
        <translation>The %2 limit %3 of %1 is above its %4 limit %5: a sample within %2 must be within %4 too. Raise the %4 limit first, or lower the %2 limit</translation>
    </message>
    <message>
        <source>色差超差判定基准</source>
        <translation>Tolerances</translation>
    </message>
</context>
<context>
    <name>shade_block</name>
    <message>
        <source>分档块大小</source>
        <translation>Shade Block Size</translation>
    </message>
    <message>
        <source>555 分档把 CMC 的明度、彩度、色相三个分量各按多大一块来分（CMC 单位）？
留空用合格限的三分之二。
现在：%1%2</source>
        <translation>How large a block does 555 shade sorting cut each of CMC&apos;s lightness, chroma and hue into (CMC units)?
Leave it empty for two thirds of the pass limit.
Now: %1%2</translation>
    </message>
    <message>
        <source>（合格限的三分之二）</source>
        <translation> (two thirds of the pass limit)</translation>
    </message>
    <message>
        <source>请输入一个大于 0 的数，或留空</source>
        <translation>Type a number above 0, or leave it empty</translation>
    </message>
    <message>
        <source>无法写入 %1：分档块大小没有改变</source>
        <translation>%1 cannot be written: the shade block size did not change</translation>
    </message>
</context>
<context>
    <name>sign</name>
    <message>
        <source>签名</source>
        <translation>Sign</translation>
    </message>
    <message>
        <source>签名人（数据库登录名）</source>
        <translation>Signer (database login)</translation>
    </message>
    <message>
        <source> 的密码</source>
        <translation>&apos;s password</translation>
    </message>
    <message>
        <source>请打开文件</source>
        <translation>Open a file first</translation>
    </message>
    <message>
        <source>工程已修改：请先保存，再签名</source>
        <translation>The project has changed: save it first, then sign</translation>
    </message>
    <message>
        <source>签名 %1 个样品的判定，签名的含义：</source>
        <translation>Sign the verdicts of %1 samples, meaning:</translation>
    </message>
    <message>
        <source>审核</source>
        <translation>Reviewed</translation>
    </message>
    <message>
        <source>批准</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>历史记录已关闭：签名无处可记</source>
        <translation>The history is off: there is nowhere to keep a signature</translation>
    </message>
    <message>
        <source>原因（可不填）</source>
        <translation>Reason (optional)</translation>
    </message>
    <message>
        <source>未签名：</source>
        <translation>Not signed: </translation>
    </message>
    <message>
        <source>已签名（%1）：%2 个样品，签名人 %3</source>
        <translation>Signed (%1): %2 samples, by %3</translation>
    </message>
</context>
<context>
    <name>standard</name>
    <message>
        <source>重新计算 %1 个样品：%2；判定改变 %3 个</source>
        <translation>Recalculated %1 samples: %2; %3 verdicts changed</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>历史记录数据库的服务器证书不作检查：</source>
        <translation>The history database server&apos;s certificate is not checked: </translation>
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
<context>
    <name>views</name>
    <message>
        <source>表格显示</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>请打开文件，并选择要显示的数据</source>
        <translation>Open a file and choose the data to show</translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>请选择数据</source>
        <translation>Choose the data</translation>
    </message>
    <message>
        <source>99.73 % 椭圆</source>
        <translation>99.73 % ellipse</translation>
    </message>
    <message>
        <source>（无名称）</source>
        <translation>(no name)</translation>
    </message>
</context>
<context>
    <name>whiteness</name>
    <message>
        <source>白度容差</source>
        <translation>Whiteness Tolerance</translation>
    </message>
    <message>
        <source>不判</source>
        <translation>not judged</translation>
    </message>
    <message>
        <source>样品的 CIE 白度 W10 比标准低多少判为%1、%2（白度低）？
输入两个数，如 1.5 3；只输入一个数只判%1；留空不判白度。
现在：%1 %3，%2 %4</source>
        <translation>How far below the standard must a sample&apos;s CIE whiteness W10 be to be judged %1 and %2 (lower whiteness)?
Type two numbers, such as 1.5 3; one number judges %1 only; empty judges no whiteness.
Now: %1 %3, %2 %4</translation>
    </message>
    <message>
        <source>请输入一个或两个不小于 0 的数，超差基准不小于偏色基准</source>
        <translation>Type one or two numbers not below 0, the fail limit not below the cast limit</translation>
    </message>
    <message>
        <source>无法写入 %1：白度容差没有改变</source>
        <translation>%1 cannot be written: the whiteness tolerance did not change</translation>
    </message>
</context>
</TS>
