	.file	"PlayerData.cpp"
	.text
	.section	.text._ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev,"axG",@progbits,_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev
	.type	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev, @function
_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev:
.LFB6730:
	.cfi_startproc
	ret
	.cfi_endproc
.LFE6730:
	.size	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev, .-_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED1Ev
	.set	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED1Ev,_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED2Ev
	.section	.text._ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev,"axG",@progbits,_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev
	.type	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev, @function
_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev:
.LFB6732:
	.cfi_startproc
	movl	$192, %esi
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE6732:
	.size	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev, .-_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev
	.text
	.align 2
	.p2align 4
	.type	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, @function
_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0:
.LFB6755:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	subq	%rsi, %rdx
	movq	%rsi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdx, %rbx
	subq	$16, %rsp
	.cfi_def_cfa_offset 48
	movq	%rdx, 8(%rsp)
	cmpq	$15, %rdx
	ja	.L13
	movq	(%rdi), %rdi
	cmpq	$1, %rdx
	jne	.L7
	movzbl	(%rsi), %eax
	movb	%al, (%rdi)
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
.L8:
	movq	%rbx, 8(%rbp)
	movb	$0, (%rdi,%rbx)
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L7:
	.cfi_restore_state
	testq	%rdx, %rdx
	je	.L8
	jmp	.L6
	.p2align 4,,10
	.p2align 3
.L13:
	leaq	8(%rsp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, 0(%rbp)
	movq	%rax, %rdi
	movq	8(%rsp), %rax
	movq	%rax, 16(%rbp)
.L6:
	movq	%rbx, %rdx
	movq	%r12, %rsi
	call	memcpy@PLT
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
	jmp	.L8
	.cfi_endproc
.LFE6755:
	.size	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, .-_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
	.section	.text._ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info,"axG",@progbits,_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info
	.type	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info, @function
_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info:
.LFB6735:
	.cfi_startproc
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	leaq	_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag(%rip), %rax
	pushq	%rbx
	.cfi_def_cfa_offset 24
	.cfi_offset 3, -24
	movq	%rdi, %rbx
	subq	$8, %rsp
	.cfi_def_cfa_offset 32
	cmpq	%rax, %rsi
	je	.L15
	movq	8(%rsi), %rdi
	leaq	_ZTSSt19_Sp_make_shared_tag(%rip), %rsi
	cmpq	%rsi, %rdi
	je	.L15
	xorl	%ebp, %ebp
	cmpb	$42, (%rdi)
	je	.L14
	call	strcmp@PLT
	testl	%eax, %eax
	jne	.L14
.L15:
	leaq	16(%rbx), %rbp
.L14:
	addq	$8, %rsp
	.cfi_def_cfa_offset 24
	movq	%rbp, %rax
	popq	%rbx
	.cfi_def_cfa_offset 16
	popq	%rbp
	.cfi_def_cfa_offset 8
	ret
	.cfi_endproc
.LFE6735:
	.size	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info, .-_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info
	.section	.text._ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,"axG",@progbits,_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.type	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, @function
_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv:
.LFB6734:
	.cfi_startproc
	movl	$192, %esi
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE6734:
	.size	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv, .-_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.section	.text._ZNSt6vectorIiSaIiEED2Ev,"axG",@progbits,_ZNSt6vectorIiSaIiEED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorIiSaIiEED2Ev
	.type	_ZNSt6vectorIiSaIiEED2Ev, @function
_ZNSt6vectorIiSaIiEED2Ev:
.LFB6741:
	.cfi_startproc
	movq	(%rdi), %rax
	testq	%rax, %rax
	je	.L21
	movq	16(%rdi), %rsi
	movq	%rax, %rdi
	subq	%rax, %rsi
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L21:
	ret
	.cfi_endproc
.LFE6741:
	.size	_ZNSt6vectorIiSaIiEED2Ev, .-_ZNSt6vectorIiSaIiEED2Ev
	.weak	_ZNSt6vectorIiSaIiEED1Ev
	.set	_ZNSt6vectorIiSaIiEED1Ev,_ZNSt6vectorIiSaIiEED2Ev
	.section	.text._ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,"axG",@progbits,_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.type	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, @function
_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv:
.LFB6733:
	.cfi_startproc
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	144(%rdi), %rdx
	movq	%rax, 16(%rdi)
	movq	128(%rdi), %rax
	leaq	16(%rdi), %rbx
	cmpq	%rdx, %rax
	je	.L24
	movq	144(%rdi), %rsi
	movq	%rax, %rdi
	addq	$1, %rsi
	call	_ZdlPvm@PLT
.L24:
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZN9TiXmlNodeD2Ev@PLT
	.cfi_endproc
.LFE6733:
	.size	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv, .-_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"basic_string::append"
.LC1:
	.string	"player.xml"
	.section	.text.unlikely,"ax",@progbits
.LCOLDB2:
	.text
.LHOTB2:
	.p2align 4
	.type	_ZN12_GLOBAL__N_114playerFilePathEv, @function
_ZN12_GLOBAL__N_114playerFilePathEv:
.LFB5728:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5728
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	subq	$32, %rsp
	.cfi_def_cfa_offset 64
	movq	%rsp, %rbx
	movq	%rbx, %rdi
.LEHB0:
	call	_ZN2tk18documentsDirectoryB5cxx11Ev@PLT
.LEHE0:
	movabsq	$4611686018427387903, %rax
	subq	8(%rsp), %rax
	cmpq	$9, %rax
	jbe	.L36
	movl	$10, %edx
	leaq	.LC1(%rip), %rsi
	movq	%rbx, %rdi
.LEHB1:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_appendEPKcm@PLT
	leaq	16(%rbp), %rdi
	leaq	16(%rax), %r12
	movq	%rax, %rbx
	movq	%rdi, 0(%rbp)
	movq	(%rax), %rdx
	movq	8(%rax), %rax
	cmpq	%r12, %rdx
	je	.L37
	movq	%rdx, 0(%rbp)
	movq	16(%rbx), %rdx
	movq	%rdx, 16(%rbp)
.L29:
	movq	%r12, (%rbx)
	movq	(%rsp), %rdi
	movq	%rax, 8(%rbp)
	leaq	16(%rsp), %rax
	movq	$0, 8(%rbx)
	movb	$0, 16(%rbx)
	cmpq	%rax, %rdi
	je	.L26
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L26:
	addq	$32, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	movq	%rbp, %rax
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L37:
	.cfi_restore_state
	leaq	1(%rax), %rdx
	movq	$-1, %rax
	testq	%rdx, %rdx
	je	.L29
	movq	%r12, %rsi
	call	memcpy@PLT
	movq	8(%rbx), %rax
	jmp	.L29
.L36:
	leaq	.LC0(%rip), %rdi
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE1:
.L33:
	movq	%rax, %rbp
	jmp	.L31
	.globl	__gxx_personality_v0
	.section	.gcc_except_table,"a",@progbits
.LLSDA5728:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5728-.LLSDACSB5728
.LLSDACSB5728:
	.uleb128 .LEHB0-.LFB5728
	.uleb128 .LEHE0-.LEHB0
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB1-.LFB5728
	.uleb128 .LEHE1-.LEHB1
	.uleb128 .L33-.LFB5728
	.uleb128 0
.LLSDACSE5728:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5728
	.type	_ZN12_GLOBAL__N_114playerFilePathEv.cold, @function
_ZN12_GLOBAL__N_114playerFilePathEv.cold:
.LFSB5728:
.L31:
	.cfi_def_cfa_offset 64
	.cfi_offset 3, -32
	.cfi_offset 6, -24
	.cfi_offset 12, -16
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbp, %rdi
.LEHB2:
	call	_Unwind_Resume@PLT
.LEHE2:
	.cfi_endproc
.LFE5728:
	.section	.gcc_except_table
.LLSDAC5728:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5728-.LLSDACSBC5728
.LLSDACSBC5728:
	.uleb128 .LEHB2-.LCOLDB2
	.uleb128 .LEHE2-.LEHB2
	.uleb128 0
	.uleb128 0
.LLSDACSEC5728:
	.section	.text.unlikely
	.text
	.size	_ZN12_GLOBAL__N_114playerFilePathEv, .-_ZN12_GLOBAL__N_114playerFilePathEv
	.section	.text.unlikely
	.size	_ZN12_GLOBAL__N_114playerFilePathEv.cold, .-_ZN12_GLOBAL__N_114playerFilePathEv.cold
.LCOLDE2:
	.text
.LHOTE2:
	.section	.text._ZN13TiXmlDocumentD2Ev,"axG",@progbits,_ZN13TiXmlDocumentD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN13TiXmlDocumentD2Ev
	.type	_ZN13TiXmlDocumentD2Ev, @function
_ZN13TiXmlDocumentD2Ev:
.LFB2397:
	.cfi_startproc
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	movq	%rax, (%rdi)
	movq	112(%rdi), %rdi
	leaq	128(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L39
	movq	128(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L39:
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZN9TiXmlNodeD2Ev@PLT
	.cfi_endproc
.LFE2397:
	.size	_ZN13TiXmlDocumentD2Ev, .-_ZN13TiXmlDocumentD2Ev
	.weak	_ZN13TiXmlDocumentD1Ev
	.set	_ZN13TiXmlDocumentD1Ev,_ZN13TiXmlDocumentD2Ev
	.section	.text._ZN13TiXmlDocumentD0Ev,"axG",@progbits,_ZN13TiXmlDocumentD5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZN13TiXmlDocumentD0Ev
	.type	_ZN13TiXmlDocumentD0Ev, @function
_ZN13TiXmlDocumentD0Ev:
.LFB2399:
	.cfi_startproc
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	movq	%rax, (%rdi)
	movq	112(%rdi), %rdi
	leaq	128(%rbx), %rax
	cmpq	%rax, %rdi
	je	.L42
	movq	128(%rbx), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L42:
	movq	%rbx, %rdi
	call	_ZN9TiXmlNodeD2Ev@PLT
	movq	%rbx, %rdi
	movl	$160, %esi
	popq	%rbx
	.cfi_def_cfa_offset 8
	jmp	_ZdlPvm@PLT
	.cfi_endproc
.LFE2399:
	.size	_ZN13TiXmlDocumentD0Ev, .-_ZN13TiXmlDocumentD0Ev
	.section	.rodata.str1.8,"aMS",@progbits,1
	.align 8
.LC3:
	.string	"basic_string: construction from null is not valid"
	.section	.text.unlikely
.LCOLDB4:
	.text
.LHOTB4:
	.p2align 4
	.globl	_Z17preparePlayerFilev
	.type	_Z17preparePlayerFilev, @function
_Z17preparePlayerFilev:
.LFB5731:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5731
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$312, %rsp
	.cfi_def_cfa_offset 368
	leaq	32(%rsp), %rbx
	leaq	128(%rsp), %r12
	movq	%rbx, %rdi
	movq	%rbx, 24(%rsp)
.LEHB3:
	call	_ZN12_GLOBAL__N_114playerFilePathEv
.LEHE3:
	movq	%r12, %rdi
.LEHB4:
	call	_ZN11XmlSettingsC1Ev@PLT
.LEHE4:
	xorl	%edx, %edx
	movq	%rbx, %rsi
	movq	%r12, %rdi
.LEHB5:
	call	_ZN11XmlSettings8loadFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEb@PLT
	leaq	64(%rsp), %rax
	leaq	_ZN12_GLOBAL__N_1L12progressKeysE(%rip), %rbx
	movq	%rax, 16(%rsp)
	leaq	80(%rsp), %r15
	leaq	96(%rsp), %r14
.L49:
	movq	(%rbx), %r13
	movl	8(%rbx), %ebp
	movq	%r15, 64(%rsp)
	testq	%r13, %r13
	je	.L62
	movq	%r13, %rdi
	call	strlen@PLT
	movq	%r13, %rsi
	leaq	0(%r13,%rax), %rdx
	movq	16(%rsp), %r13
	movq	%r13, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE5:
	xorl	%ecx, %ecx
	movl	%ebp, %edx
	movq	%r13, %rsi
	movq	%r12, %rdi
.LEHB6:
	call	_ZN11XmlSettings8getValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
	movq	(%rbx), %rsi
	leaq	112(%rsp), %r13
	movl	%eax, %ebp
	movq	%r13, 96(%rsp)
	testq	%rsi, %rsi
	je	.L63
	movq	%rsi, %rdi
	movq	%rsi, 8(%rsp)
	call	strlen@PLT
	movq	8(%rsp), %rsi
	movq	%r14, %rdi
	leaq	(%rsi,%rax), %rdx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE6:
	xorl	%ecx, %ecx
	movl	%ebp, %edx
	movq	%r14, %rsi
	movq	%r12, %rdi
.LEHB7:
	call	_ZN11XmlSettings8setValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE7:
	movq	96(%rsp), %rdi
	cmpq	%r13, %rdi
	je	.L47
	movq	112(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L47:
	movq	64(%rsp), %rdi
	cmpq	%r15, %rdi
	je	.L48
	movq	80(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L48:
	addq	$16, %rbx
	leaq	64+_ZN12_GLOBAL__N_1L12progressKeysE(%rip), %rax
	cmpq	%rax, %rbx
	jne	.L49
	movq	24(%rsp), %rsi
	xorl	%edx, %edx
	movq	%r12, %rdi
.LEHB8:
	call	_ZN11XmlSettings8saveFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEb@PLT
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	movq	240(%rsp), %rdi
	movq	%rax, 128(%rsp)
	leaq	256(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L50
	movq	256(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L50:
	movq	%r12, %rdi
	call	_ZN9TiXmlNodeD2Ev@PLT
	movq	32(%rsp), %rdi
	leaq	48(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L44
	movq	48(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L44:
	addq	$312, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
.L62:
	.cfi_restore_state
	leaq	.LC3(%rip), %rdi
	call	_ZSt19__throw_logic_errorPKc@PLT
.LEHE8:
.L63:
	leaq	.LC3(%rip), %rdi
.LEHB9:
	call	_ZSt19__throw_logic_errorPKc@PLT
.LEHE9:
.L58:
	movq	%rax, %rbx
	jmp	.L53
.L59:
	movq	%rax, %rbx
	jmp	.L52
.L56:
	movq	%rax, %rbx
	jmp	.L55
.L57:
	movq	%rax, %rbx
	jmp	.L54
	.section	.gcc_except_table
.LLSDA5731:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5731-.LLSDACSB5731
.LLSDACSB5731:
	.uleb128 .LEHB3-.LFB5731
	.uleb128 .LEHE3-.LEHB3
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB4-.LFB5731
	.uleb128 .LEHE4-.LEHB4
	.uleb128 .L56-.LFB5731
	.uleb128 0
	.uleb128 .LEHB5-.LFB5731
	.uleb128 .LEHE5-.LEHB5
	.uleb128 .L57-.LFB5731
	.uleb128 0
	.uleb128 .LEHB6-.LFB5731
	.uleb128 .LEHE6-.LEHB6
	.uleb128 .L58-.LFB5731
	.uleb128 0
	.uleb128 .LEHB7-.LFB5731
	.uleb128 .LEHE7-.LEHB7
	.uleb128 .L59-.LFB5731
	.uleb128 0
	.uleb128 .LEHB8-.LFB5731
	.uleb128 .LEHE8-.LEHB8
	.uleb128 .L57-.LFB5731
	.uleb128 0
	.uleb128 .LEHB9-.LFB5731
	.uleb128 .LEHE9-.LEHB9
	.uleb128 .L58-.LFB5731
	.uleb128 0
.LLSDACSE5731:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5731
	.type	_Z17preparePlayerFilev.cold, @function
_Z17preparePlayerFilev.cold:
.LFSB5731:
.L52:
	.cfi_def_cfa_offset 368
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L53:
	movq	16(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L54:
	movq	%r12, %rdi
	call	_ZN13TiXmlDocumentD1Ev
.L55:
	movq	24(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB10:
	call	_Unwind_Resume@PLT
.LEHE10:
	.cfi_endproc
.LFE5731:
	.section	.gcc_except_table
.LLSDAC5731:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5731-.LLSDACSBC5731
.LLSDACSBC5731:
	.uleb128 .LEHB10-.LCOLDB4
	.uleb128 .LEHE10-.LEHB10
	.uleb128 0
	.uleb128 0
.LLSDACSEC5731:
	.section	.text.unlikely
	.text
	.size	_Z17preparePlayerFilev, .-_Z17preparePlayerFilev
	.section	.text.unlikely
	.size	_Z17preparePlayerFilev.cold, .-_Z17preparePlayerFilev.cold
.LCOLDE4:
	.text
.LHOTE4:
	.section	.rodata.str1.1
.LC5:
	.string	"level"
.LC6:
	.string	"highestLevel"
.LC7:
	.string	"askToRate"
.LC8:
	.string	"lastLevel"
	.section	.rodata.str1.8
	.align 8
.LC9:
	.string	"Stored progress out of range (level %i, highestLevel %i), using level %i, highestLevel %i"
	.section	.text.unlikely
.LCOLDB10:
	.text
.LHOTB10:
	.p2align 4
	.globl	_Z15applyPlayerDataR8halvoria11XmlSettings
	.type	_Z15applyPlayerDataR8halvoria11XmlSettings, @function
_Z15applyPlayerDataR8halvoria11XmlSettings:
.LFB5760:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5760
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	leaq	5+.LC5(%rip), %rdx
	pushq	%r13
	.cfi_def_cfa_offset 24
	.cfi_offset 13, -24
	movq	%rsi, %r13
	leaq	-5(%rdx), %rsi
	pushq	%r12
	.cfi_def_cfa_offset 32
	.cfi_offset 12, -32
	pushq	%rbp
	.cfi_def_cfa_offset 40
	.cfi_offset 6, -40
	pushq	%rbx
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	movq	%rdi, %rbx
	subq	$32, %rsp
	.cfi_def_cfa_offset 80
	movq	%rsp, %rbp
	leaq	16(%rsp), %r12
	movq	%rbp, %rdi
	movq	%r12, (%rsp)
.LEHB11:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE11:
	xorl	%ecx, %ecx
	movl	$-1, %edx
	movq	%rbp, %rsi
	movq	%r13, %rdi
.LEHB12:
	call	_ZN11XmlSettings8getValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE12:
	movq	(%rsp), %rdi
	movl	%eax, 116(%rbx)
	cmpq	%r12, %rdi
	je	.L65
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L65:
	leaq	12+.LC6(%rip), %rdx
	movq	%rbp, %rdi
	movq	%r12, (%rsp)
	leaq	-12(%rdx), %rsi
.LEHB13:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE13:
	xorl	%ecx, %ecx
	movl	$-1, %edx
	movq	%rbp, %rsi
	movq	%r13, %rdi
.LEHB14:
	call	_ZN11XmlSettings8getValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE14:
	movq	(%rsp), %rdi
	movl	%eax, 124(%rbx)
	cmpq	%r12, %rdi
	je	.L66
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L66:
	leaq	9+.LC7(%rip), %rdx
	movq	%rbp, %rdi
	movq	%r12, (%rsp)
	leaq	-9(%rdx), %rsi
.LEHB15:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE15:
	xorl	%ecx, %ecx
	movl	$1, %edx
	movq	%rbp, %rsi
	movq	%r13, %rdi
.LEHB16:
	call	_ZN11XmlSettings8getValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE16:
	movq	(%rsp), %rdi
	testl	%eax, %eax
	setne	1049(%rbx)
	cmpq	%r12, %rdi
	je	.L67
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L67:
	leaq	9+.LC8(%rip), %rdx
	movq	%rbp, %rdi
	movq	%r12, (%rsp)
	leaq	-9(%rdx), %rsi
.LEHB17:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE17:
	xorl	%ecx, %ecx
	movl	$-1, %edx
	movq	%rbp, %rsi
	movq	%r13, %rdi
.LEHB18:
	call	_ZN11XmlSettings8getValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE18:
	movq	(%rsp), %rdi
	movl	%eax, 120(%rbx)
	cmpq	%r12, %rdi
	je	.L68
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L68:
	movl	124(%rbx), %edx
	movl	116(%rbx), %esi
	leal	1(%rdx), %ecx
	leal	1(%rsi), %eax
	cmpl	$102, %ecx
	ja	.L94
	cmpl	$106, %eax
	ja	.L94
	cmpl	$-1, %esi
	je	.L72
.L108:
	cmpb	$0, 1049(%rbx)
	leaq	_ZN12_GLOBAL__N_1L18answeredRateLevelsE(%rip), %r12
	movl	$0, 132(%rbx)
	movl	$1, 192(%rbx)
	jne	.L73
.L74:
	leaq	320(%rbx), %rax
	cmpq	%rax, %r12
	je	.L75
	movq	8(%r12), %r14
	movq	(%r12), %r13
	movq	320(%rbx), %rdi
	movq	336(%rbx), %rax
	movq	%r14, %rbp
	subq	%r13, %rbp
	subq	%rdi, %rax
	cmpq	%rbp, %rax
	jb	.L107
	movq	328(%rbx), %rax
	movq	%rax, %rdx
	subq	%rdi, %rdx
	cmpq	%rbp, %rdx
	jb	.L81
	cmpq	%r13, %r14
	je	.L106
	movq	%rbp, %rdx
	movq	%r13, %rsi
	call	memmove@PLT
	addq	320(%rbx), %rbp
	movq	%rbp, 328(%rbx)
.L75:
	movq	%rbx, %rdi
.LEHB19:
	call	_ZN8halvoria9loadLevelEv@PLT
	movb	$1, 104(%rbx)
	addq	$32, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 48
	popq	%rbx
	.cfi_def_cfa_offset 40
	popq	%rbp
	.cfi_def_cfa_offset 32
	popq	%r12
	.cfi_def_cfa_offset 24
	popq	%r13
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L94:
	.cfi_restore_state
	movl	%esi, %ecx
	cmpl	$106, %eax
	jbe	.L71
	movl	$0, 116(%rbx)
	xorl	%ecx, %ecx
.L71:
	movl	$101, %r8d
	movl	$-1, %eax
	leaq	.LC9(%rip), %rdi
	cmpl	%r8d, %edx
	cmovle	%edx, %r8d
	testl	%r8d, %r8d
	cmovs	%eax, %r8d
	xorl	%eax, %eax
	movl	%r8d, 124(%rbx)
	call	_ZN8platform5NSLogEPKcz@PLT
	movl	116(%rbx), %esi
	cmpl	$-1, %esi
	jne	.L108
.L72:
	movb	$1, 1049(%rbx)
	movl	$0, 116(%rbx)
	movl	$1, 132(%rbx)
	movl	$0, 192(%rbx)
.L73:
	leaq	_ZN12_GLOBAL__N_1L16askingRateLevelsE(%rip), %r12
	jmp	.L74
	.p2align 4,,10
	.p2align 3
.L81:
	testq	%rdx, %rdx
	je	.L83
	movq	%r13, %rsi
	call	memmove@PLT
	movq	328(%rbx), %rax
	movq	320(%rbx), %rdi
	movq	8(%r12), %r14
	movq	(%r12), %r13
	movq	%rax, %rdx
	subq	%rdi, %rdx
.L83:
	leaq	0(%r13,%rdx), %rsi
	cmpq	%rsi, %r14
	jne	.L84
.L106:
	addq	%rdi, %rbp
.L80:
	movq	%rbp, 328(%rbx)
	jmp	.L75
	.p2align 4,,10
	.p2align 3
.L107:
	movabsq	$9223372036854775804, %rax
	cmpq	%rbp, %rax
	jb	.L109
	movq	%rbp, %rdi
	call	_Znwm@PLT
	movq	%rax, %r12
	cmpq	%r13, %r14
	je	.L78
	movq	%rbp, %rdx
	movq	%r13, %rsi
	movq	%rax, %rdi
	call	memcpy@PLT
.L78:
	movq	320(%rbx), %rdi
	testq	%rdi, %rdi
	je	.L79
	movq	336(%rbx), %rsi
	subq	%rdi, %rsi
	call	_ZdlPvm@PLT
.L79:
	addq	%r12, %rbp
	movq	%r12, 320(%rbx)
	movq	%rbp, 336(%rbx)
	jmp	.L80
	.p2align 4,,10
	.p2align 3
.L84:
	movq	%r14, %rdx
	movq	%rax, %rdi
	subq	%rsi, %rdx
	call	memmove@PLT
	addq	320(%rbx), %rbp
	jmp	.L80
	.p2align 4,,10
	.p2align 3
.L109:
	call	_ZSt28__throw_bad_array_new_lengthv@PLT
.LEHE19:
.L93:
	movq	%rax, %rbx
	jmp	.L88
.L90:
	movq	%rax, %rbx
	jmp	.L88
.L92:
	movq	%rax, %rbx
	jmp	.L88
.L91:
	movq	%rax, %rbx
	jmp	.L88
	.section	.gcc_except_table
.LLSDA5760:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5760-.LLSDACSB5760
.LLSDACSB5760:
	.uleb128 .LEHB11-.LFB5760
	.uleb128 .LEHE11-.LEHB11
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB12-.LFB5760
	.uleb128 .LEHE12-.LEHB12
	.uleb128 .L90-.LFB5760
	.uleb128 0
	.uleb128 .LEHB13-.LFB5760
	.uleb128 .LEHE13-.LEHB13
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB14-.LFB5760
	.uleb128 .LEHE14-.LEHB14
	.uleb128 .L91-.LFB5760
	.uleb128 0
	.uleb128 .LEHB15-.LFB5760
	.uleb128 .LEHE15-.LEHB15
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB16-.LFB5760
	.uleb128 .LEHE16-.LEHB16
	.uleb128 .L92-.LFB5760
	.uleb128 0
	.uleb128 .LEHB17-.LFB5760
	.uleb128 .LEHE17-.LEHB17
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB18-.LFB5760
	.uleb128 .LEHE18-.LEHB18
	.uleb128 .L93-.LFB5760
	.uleb128 0
	.uleb128 .LEHB19-.LFB5760
	.uleb128 .LEHE19-.LEHB19
	.uleb128 0
	.uleb128 0
.LLSDACSE5760:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5760
	.type	_Z15applyPlayerDataR8halvoria11XmlSettings.cold, @function
_Z15applyPlayerDataR8halvoria11XmlSettings.cold:
.LFSB5760:
.L88:
	.cfi_def_cfa_offset 80
	.cfi_offset 3, -48
	.cfi_offset 6, -40
	.cfi_offset 12, -32
	.cfi_offset 13, -24
	.cfi_offset 14, -16
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB20:
	call	_Unwind_Resume@PLT
.LEHE20:
	.cfi_endproc
.LFE5760:
	.section	.gcc_except_table
.LLSDAC5760:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5760-.LLSDACSBC5760
.LLSDACSBC5760:
	.uleb128 .LEHB20-.LCOLDB10
	.uleb128 .LEHE20-.LEHB20
	.uleb128 0
	.uleb128 0
.LLSDACSEC5760:
	.section	.text.unlikely
	.text
	.size	_Z15applyPlayerDataR8halvoria11XmlSettings, .-_Z15applyPlayerDataR8halvoria11XmlSettings
	.section	.text.unlikely
	.size	_Z15applyPlayerDataR8halvoria11XmlSettings.cold, .-_Z15applyPlayerDataR8halvoria11XmlSettings.cold
.LCOLDE10:
	.text
.LHOTE10:
	.section	.text.unlikely
.LCOLDB11:
	.text
.LHOTB11:
	.p2align 4
	.globl	_Z14buildPlayerXmlR8halvoria
	.type	_Z14buildPlayerXmlR8halvoria, @function
_Z14buildPlayerXmlR8halvoria:
.LFB5761:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5761
	pushq	%r14
	.cfi_def_cfa_offset 16
	.cfi_offset 14, -16
	pushq	%r13
	.cfi_def_cfa_offset 24
	.cfi_offset 13, -24
	movq	%rsi, %r13
	pushq	%r12
	.cfi_def_cfa_offset 32
	.cfi_offset 12, -32
	pushq	%rbp
	.cfi_def_cfa_offset 40
	.cfi_offset 6, -40
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 48
	.cfi_offset 3, -48
	subq	$32, %rsp
	.cfi_def_cfa_offset 80
.LEHB21:
	call	_ZN11XmlSettingsC1Ev@PLT
.LEHE21:
	movl	116(%r13), %r14d
	cmpl	$101, %r14d
	jg	.L114
	cmpl	124(%r13), %r14d
	jg	.L130
.L112:
	cmpl	$-1, %r14d
	jne	.L114
	cmpb	$0, 1048(%r13)
	je	.L114
	movl	128(%r13), %r14d
.L114:
	movq	%rsp, %rbx
	leaq	5+.LC5(%rip), %rdx
	leaq	16(%rsp), %r12
	leaq	-5(%rdx), %rsi
	movq	%rbx, %rdi
	movq	%r12, (%rsp)
.LEHB22:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE22:
	xorl	%ecx, %ecx
	movl	%r14d, %edx
	movq	%rbx, %rsi
	movq	%rbp, %rdi
.LEHB23:
	call	_ZN11XmlSettings8setValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE23:
	movq	(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L115
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L115:
	leaq	12+.LC6(%rip), %rdx
	movq	%rbx, %rdi
	movq	%r12, (%rsp)
	movl	124(%r13), %r14d
	leaq	-12(%rdx), %rsi
.LEHB24:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE24:
	xorl	%ecx, %ecx
	movl	%r14d, %edx
	movq	%rbx, %rsi
	movq	%rbp, %rdi
.LEHB25:
	call	_ZN11XmlSettings8setValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE25:
	movq	(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L116
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L116:
	leaq	9+.LC7(%rip), %rdx
	movq	%rbx, %rdi
	movq	%r12, (%rsp)
	movzbl	1049(%r13), %r14d
	leaq	-9(%rdx), %rsi
.LEHB26:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE26:
	xorl	%ecx, %ecx
	movl	%r14d, %edx
	movq	%rbx, %rsi
	movq	%rbp, %rdi
.LEHB27:
	call	_ZN11XmlSettings8setValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE27:
	movq	(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L117
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L117:
	leaq	9+.LC8(%rip), %rdx
	movq	%rbx, %rdi
	movq	%r12, (%rsp)
	movl	120(%r13), %r13d
	leaq	-9(%rdx), %rsi
.LEHB28:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE28:
	xorl	%ecx, %ecx
	movl	%r13d, %edx
	movq	%rbx, %rsi
	movq	%rbp, %rdi
.LEHB29:
	call	_ZN11XmlSettings8setValueERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEii@PLT
.LEHE29:
	movq	(%rsp), %rdi
	cmpq	%r12, %rdi
	je	.L110
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L110:
	addq	$32, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 48
	movq	%rbp, %rax
	popq	%rbx
	.cfi_def_cfa_offset 40
	popq	%rbp
	.cfi_def_cfa_offset 32
	popq	%r12
	.cfi_def_cfa_offset 24
	popq	%r13
	.cfi_def_cfa_offset 16
	popq	%r14
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L130:
	.cfi_restore_state
	movl	%r14d, 124(%r13)
	jmp	.L112
.L128:
	movq	%rax, %r12
	jmp	.L123
.L127:
	movq	%rax, %r12
	jmp	.L123
.L124:
	movq	%rax, %r12
	jmp	.L123
.L125:
	movq	%rax, %r12
	jmp	.L120
.L126:
	movq	%rax, %r12
	jmp	.L123
	.section	.gcc_except_table
.LLSDA5761:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5761-.LLSDACSB5761
.LLSDACSB5761:
	.uleb128 .LEHB21-.LFB5761
	.uleb128 .LEHE21-.LEHB21
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB22-.LFB5761
	.uleb128 .LEHE22-.LEHB22
	.uleb128 .L125-.LFB5761
	.uleb128 0
	.uleb128 .LEHB23-.LFB5761
	.uleb128 .LEHE23-.LEHB23
	.uleb128 .L124-.LFB5761
	.uleb128 0
	.uleb128 .LEHB24-.LFB5761
	.uleb128 .LEHE24-.LEHB24
	.uleb128 .L125-.LFB5761
	.uleb128 0
	.uleb128 .LEHB25-.LFB5761
	.uleb128 .LEHE25-.LEHB25
	.uleb128 .L126-.LFB5761
	.uleb128 0
	.uleb128 .LEHB26-.LFB5761
	.uleb128 .LEHE26-.LEHB26
	.uleb128 .L125-.LFB5761
	.uleb128 0
	.uleb128 .LEHB27-.LFB5761
	.uleb128 .LEHE27-.LEHB27
	.uleb128 .L127-.LFB5761
	.uleb128 0
	.uleb128 .LEHB28-.LFB5761
	.uleb128 .LEHE28-.LEHB28
	.uleb128 .L125-.LFB5761
	.uleb128 0
	.uleb128 .LEHB29-.LFB5761
	.uleb128 .LEHE29-.LEHB29
	.uleb128 .L128-.LFB5761
	.uleb128 0
.LLSDACSE5761:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5761
	.type	_Z14buildPlayerXmlR8halvoria.cold, @function
_Z14buildPlayerXmlR8halvoria.cold:
.LFSB5761:
.L123:
	.cfi_def_cfa_offset 80
	.cfi_offset 3, -48
	.cfi_offset 6, -40
	.cfi_offset 12, -32
	.cfi_offset 13, -24
	.cfi_offset 14, -16
	movq	%rbx, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L120:
	movq	%rbp, %rdi
	call	_ZN13TiXmlDocumentD1Ev
	movq	%r12, %rdi
.LEHB30:
	call	_Unwind_Resume@PLT
.LEHE30:
	.cfi_endproc
.LFE5761:
	.section	.gcc_except_table
.LLSDAC5761:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5761-.LLSDACSBC5761
.LLSDACSBC5761:
	.uleb128 .LEHB30-.LCOLDB11
	.uleb128 .LEHE30-.LEHB30
	.uleb128 0
	.uleb128 0
.LLSDACSEC5761:
	.section	.text.unlikely
	.text
	.size	_Z14buildPlayerXmlR8halvoria, .-_Z14buildPlayerXmlR8halvoria
	.section	.text.unlikely
	.size	_Z14buildPlayerXmlR8halvoria.cold, .-_Z14buildPlayerXmlR8halvoria.cold
.LCOLDE11:
	.text
.LHOTE11:
	.section	.text.unlikely
.LCOLDB12:
	.text
.LHOTB12:
	.p2align 4
	.globl	_Z14savePlayerDataR8halvoria
	.type	_Z14savePlayerDataR8halvoria, @function
_Z14savePlayerDataR8halvoria:
.LFB5762:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5762
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	movq	%rdi, %rsi
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	subq	$208, %rsp
	.cfi_def_cfa_offset 240
	leaq	32(%rsp), %rbx
	movq	%rsp, %rbp
	movq	%rbx, %rdi
.LEHB31:
	call	_Z14buildPlayerXmlR8halvoria
.LEHE31:
	movq	%rbp, %rdi
.LEHB32:
	call	_ZN12_GLOBAL__N_114playerFilePathEv
.LEHE32:
	movl	$1, %edx
	movq	%rbp, %rsi
	movq	%rbx, %rdi
.LEHB33:
	call	_ZN11XmlSettings8saveFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEb@PLT
.LEHE33:
	movq	(%rsp), %rdi
	leaq	16(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L132
	movq	16(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L132:
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	movq	144(%rsp), %rdi
	movq	%rax, 32(%rsp)
	leaq	160(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L133
	movq	160(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L133:
	movq	%rbx, %rdi
	call	_ZN9TiXmlNodeD2Ev@PLT
	addq	$208, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
.L136:
	.cfi_restore_state
	movq	%rax, %r12
	jmp	.L135
.L137:
	movq	%rax, %r12
	jmp	.L134
	.section	.gcc_except_table
.LLSDA5762:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5762-.LLSDACSB5762
.LLSDACSB5762:
	.uleb128 .LEHB31-.LFB5762
	.uleb128 .LEHE31-.LEHB31
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB32-.LFB5762
	.uleb128 .LEHE32-.LEHB32
	.uleb128 .L136-.LFB5762
	.uleb128 0
	.uleb128 .LEHB33-.LFB5762
	.uleb128 .LEHE33-.LEHB33
	.uleb128 .L137-.LFB5762
	.uleb128 0
.LLSDACSE5762:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5762
	.type	_Z14savePlayerDataR8halvoria.cold, @function
_Z14savePlayerDataR8halvoria.cold:
.LFSB5762:
.L134:
	.cfi_def_cfa_offset 240
	.cfi_offset 3, -32
	.cfi_offset 6, -24
	.cfi_offset 12, -16
	movq	%rbp, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L135:
	movq	%rbx, %rdi
	call	_ZN13TiXmlDocumentD1Ev
	movq	%r12, %rdi
.LEHB34:
	call	_Unwind_Resume@PLT
.LEHE34:
	.cfi_endproc
.LFE5762:
	.section	.gcc_except_table
.LLSDAC5762:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5762-.LLSDACSBC5762
.LLSDACSBC5762:
	.uleb128 .LEHB34-.LCOLDB12
	.uleb128 .LEHE34-.LEHB34
	.uleb128 0
	.uleb128 0
.LLSDACSEC5762:
	.section	.text.unlikely
	.text
	.size	_Z14savePlayerDataR8halvoria, .-_Z14savePlayerDataR8halvoria
	.section	.text.unlikely
	.size	_Z14savePlayerDataR8halvoria.cold, .-_Z14savePlayerDataR8halvoria.cold
.LCOLDE12:
	.text
.LHOTE12:
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv:
.LFB6043:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	(%rdi), %rax
	movq	%rdi, %rbx
	call	*16(%rax)
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L141
	movl	12(%rbx), %eax
	leal	-1(%rax), %edx
	movl	%edx, 12(%rbx)
.L142:
	cmpl	$1, %eax
	je	.L145
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L145:
	.cfi_restore_state
	movq	(%rbx), %rax
	movq	%rbx, %rdi
	popq	%rbx
	.cfi_remember_state
	.cfi_def_cfa_offset 8
	movq	24(%rax), %rax
	jmp	*%rax
	.p2align 4,,10
	.p2align 3
.L141:
	.cfi_restore_state
	movl	$-1, %eax
	lock xaddl	%eax, 12(%rbx)
	jmp	.L142
	.cfi_endproc
.LFE6043:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.section	.text._ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv,"axG",@progbits,_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
	.type	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv, @function
_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv:
.LFB3056:
	.cfi_startproc
	movabsq	$4294967297, %rax
	movq	8(%rdi), %rdx
	cmpq	%rax, %rdx
	je	.L154
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L148
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L149:
	cmpl	$1, %eax
	je	.L155
	ret
	.p2align 4,,10
	.p2align 3
.L148:
	leaq	8(%rdi), %rcx
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L149
	.p2align 4,,10
	.p2align 3
.L154:
	subq	$24, %rsp
	.cfi_def_cfa_offset 32
	movq	(%rdi), %rax
	movq	$0, 8(%rdi)
	movq	%rdi, 8(%rsp)
	call	*16(%rax)
	movq	8(%rsp), %rdi
	movq	(%rdi), %rax
	movq	24(%rax), %rax
	addq	$24, %rsp
	.cfi_def_cfa_offset 8
	jmp	*%rax
	.p2align 4,,10
	.p2align 3
.L155:
	jmp	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	.cfi_endproc
.LFE3056:
	.size	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv, .-_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
	.section	.rodata._ZNSt6vectorIiSaIiEEC2ESt16initializer_listIiERKS0_.str1.8,"aMS",@progbits,1
	.align 8
.LC13:
	.string	"cannot create std::vector larger than max_size()"
	.section	.text._ZNSt6vectorIiSaIiEEC2ESt16initializer_listIiERKS0_,"axG",@progbits,_ZNSt6vectorIiSaIiEEC5ESt16initializer_listIiERKS0_,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorIiSaIiEEC2ESt16initializer_listIiERKS0_
	.type	_ZNSt6vectorIiSaIiEEC2ESt16initializer_listIiERKS0_, @function
_ZNSt6vectorIiSaIiEEC2ESt16initializer_listIiERKS0_:
.LFB6190:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA6190
	movabsq	$9223372036854775804, %rax
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	pxor	%xmm0, %xmm0
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	leaq	0(,%rdx,4), %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	movq	%rdi, %rbx
	subq	$8, %rsp
	.cfi_def_cfa_offset 48
	movq	$0, 16(%rdi)
	movups	%xmm0, (%rdi)
	cmpq	%rbp, %rax
	jb	.L168
	testq	%rbp, %rbp
	je	.L169
	movq	%rbp, %rdi
	movq	%rsi, %r12
.LEHB35:
	call	_Znwm@PLT
	leaq	(%rax,%rbp), %r13
	movq	%rax, (%rbx)
	movq	%rbp, %rdx
	movq	%r12, %rsi
	movq	%r13, 16(%rbx)
	movq	%rax, %rdi
	call	memcpy@PLT
	movq	%r13, 8(%rbx)
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L169:
	.cfi_restore_state
	xorl	%r13d, %r13d
	movq	$0, (%rdi)
	movq	$0, 16(%rdi)
	movq	%r13, 8(%rbx)
	addq	$8, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 40
	popq	%rbx
	.cfi_def_cfa_offset 32
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	ret
.L168:
	.cfi_restore_state
	leaq	.LC13(%rip), %rdi
	call	_ZSt20__throw_length_errorPKc@PLT
.LEHE35:
.L162:
	movq	%rax, %rbp
.L160:
	movq	(%rbx), %rdi
	movq	16(%rbx), %rsi
	subq	%rdi, %rsi
	testq	%rdi, %rdi
	je	.L161
	call	_ZdlPvm@PLT
.L161:
	movq	%rbp, %rdi
.LEHB36:
	call	_Unwind_Resume@PLT
.LEHE36:
	.cfi_endproc
.LFE6190:
	.section	.gcc_except_table
.LLSDA6190:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE6190-.LLSDACSB6190
.LLSDACSB6190:
	.uleb128 .LEHB35-.LFB6190
	.uleb128 .LEHE35-.LEHB35
	.uleb128 .L162-.LFB6190
	.uleb128 0
	.uleb128 .LEHB36-.LFB6190
	.uleb128 .LEHE36-.LEHB36
	.uleb128 0
	.uleb128 0
.LLSDACSE6190:
	.section	.text._ZNSt6vectorIiSaIiEEC2ESt16initializer_listIiERKS0_,"axG",@progbits,_ZNSt6vectorIiSaIiEEC5ESt16initializer_listIiERKS0_,comdat
	.size	_ZNSt6vectorIiSaIiEEC2ESt16initializer_listIiERKS0_, .-_ZNSt6vectorIiSaIiEEC2ESt16initializer_listIiERKS0_
	.weak	_ZNSt6vectorIiSaIiEEC1ESt16initializer_listIiERKS0_
	.set	_ZNSt6vectorIiSaIiEEC1ESt16initializer_listIiERKS0_,_ZNSt6vectorIiSaIiEEC2ESt16initializer_listIiERKS0_
	.section	.text._ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev,"axG",@progbits,_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED5Ev,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev
	.type	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev, @function
_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev:
.LFB6639:
	.cfi_startproc
	movq	8(%rdi), %rdi
	testq	%rdi, %rdi
	je	.L170
	movl	$192, %esi
	jmp	_ZdlPvm@PLT
	.p2align 4,,10
	.p2align 3
.L170:
	ret
	.cfi_endproc
.LFE6639:
	.size	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev, .-_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev
	.weak	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED1Ev
	.set	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED1Ev,_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED2Ev
	.section	.rodata.str1.1
.LC15:
	.string	"Loaded XML"
	.section	.rodata.str1.8
	.align 8
.LC16:
	.string	"No Level XML found, writing it now"
	.section	.text.unlikely
.LCOLDB17:
	.text
.LHOTB17:
	.p2align 4
	.globl	_Z14loadPlayerDataR8halvoria
	.type	_Z14loadPlayerDataR8halvoria, @function
_Z14loadPlayerDataR8halvoria:
.LFB5735:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5735
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$328, %rsp
	.cfi_def_cfa_offset 384
	leaq	64(%rsp), %rbp
	movq	%rdi, 8(%rsp)
	movq	%rbp, %rdi
	movq	%rbp, 16(%rsp)
.LEHB37:
	call	_ZN12_GLOBAL__N_114playerFilePathEv
.LEHE37:
	movl	$192, %edi
.LEHB38:
	call	_Znwm@PLT
.LEHE38:
	movq	.LC14(%rip), %r15
	movq	%rax, %rbx
	leaq	16+_ZTVSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE(%rip), %r14
	movq	%rax, 152(%rsp)
	movq	%r14, (%rbx)
	leaq	16(%rbx), %r13
	leaq	96(%rsp), %r12
	movq	%r15, 8(%rbx)
	leaq	8(%rax), %rax
	movq	%r13, %rdi
	movq	%r12, 144(%rsp)
	movq	%rax, 32(%rsp)
.LEHB39:
	call	_ZN11XmlSettingsC1Ev@PLT
.LEHE39:
	xorl	%edx, %edx
	movq	%rbp, %rsi
	movq	%r13, %rdi
.LEHB40:
	call	_ZN11XmlSettings8loadFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEb@PLT
	testb	%al, %al
	jne	.L274
	leaq	.LC16(%rip), %rdi
	xorl	%eax, %eax
	call	_ZN8platform5NSLogEPKcz@PLT
	movq	8(%rsp), %rdi
	call	_Z14savePlayerDataR8halvoria
	movq	16(%rsp), %rsi
	xorl	%edx, %edx
	movq	%r13, %rdi
	call	_ZN11XmlSettings8loadFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEb@PLT
.L255:
	movl	$192, %edi
	call	_Znwm@PLT
.LEHE40:
	movq	%rax, %rbp
	movq	%rax, 152(%rsp)
	leaq	8(%rax), %rax
	movq	%r14, 0(%rbp)
	leaq	16(%rbp), %r14
	movq	%r15, 8(%rbp)
	movq	%r14, %rdi
	movq	%r12, 144(%rsp)
	movq	%rax, 24(%rsp)
.LEHB41:
	call	_ZN11XmlSettingsC1Ev@PLT
.LEHE41:
	movl	$1, %esi
	movq	%r12, %rdi
.LEHB42:
	call	_Z17cloudContainerURLb@PLT
.LEHE42:
	cmpb	$0, 128(%rsp)
	jne	.L181
	leaq	144(%rsp), %r14
.L182:
	movq	%r13, %rsi
	movq	%r14, %rdi
.LEHB43:
	call	_ZN11XmlSettingsC1ERKS_@PLT
.LEHE43:
	movq	8(%rsp), %rdi
	movq	%r14, %rsi
.LEHB44:
	call	_Z15applyPlayerDataR8halvoria11XmlSettings
.LEHE44:
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	movq	256(%rsp), %rdi
	movq	%rax, 144(%rsp)
	leaq	272(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L212
	movq	272(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L212:
	movq	%r14, %rdi
	call	_ZN9TiXmlNodeD2Ev@PLT
	cmpb	$0, 128(%rsp)
	jne	.L275
.L215:
	movq	24(%rsp), %rax
	movq	(%rax), %rdx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L276
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L218
	movl	8(%rbp), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rbp)
.L219:
	cmpl	$1, %eax
	je	.L277
.L217:
	movabsq	$4294967297, %rax
	movq	8(%rbx), %rdx
	cmpq	%rax, %rdx
	je	.L278
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L222
	movl	8(%rbx), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rbx)
.L223:
	cmpl	$1, %eax
	je	.L279
.L221:
	movq	64(%rsp), %rdi
	leaq	80(%rsp), %rax
	cmpq	%rax, %rdi
	je	.L172
	movq	80(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L172:
	addq	$328, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L274:
	.cfi_restore_state
	leaq	.LC15(%rip), %rdi
	xorl	%eax, %eax
.LEHB45:
	call	_ZN8platform5NSLogEPKcz@PLT
.LEHE45:
	jmp	.L255
	.p2align 4,,10
	.p2align 3
.L181:
	cmpb	$0, __libc_single_threaded(%rip)
	movq	%r14, 144(%rsp)
	movq	%rbp, 152(%rsp)
	je	.L183
	addl	$1, 8(%rbp)
	movq	%r13, 48(%rsp)
	movq	%rbx, 56(%rsp)
.L184:
	addl	$1, 8(%rbx)
.L186:
	leaq	144(%rsp), %r14
	movq	8(%rsp), %rdi
	leaq	48(%rsp), %rdx
	movq	%r12, %rsi
	movq	%r14, %rcx
.LEHB46:
	call	_Z19openCloudPlayerDataR8halvoriaRKN8platform5NSURLESt10shared_ptrI11XmlSettingsES7_@PLT
.LEHE46:
	movq	56(%rsp), %rdi
	movl	%eax, %r15d
	testq	%rdi, %rdi
	je	.L188
	movq	8(%rdi), %rdx
	leaq	8(%rdi), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L280
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L190
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L191:
	cmpl	$1, %eax
	je	.L281
.L188:
	movq	152(%rsp), %rdi
	testq	%rdi, %rdi
	je	.L194
	movq	8(%rdi), %rdx
	leaq	8(%rdi), %rcx
	movabsq	$4294967297, %rax
	cmpq	%rax, %rdx
	je	.L282
	cmpb	$0, __libc_single_threaded(%rip)
	je	.L196
	movl	8(%rdi), %eax
	leal	-1(%rax), %edx
	movl	%edx, 8(%rdi)
.L197:
	cmpl	$1, %eax
	je	.L283
.L194:
	testb	%r15b, %r15b
	je	.L182
	cmpb	$0, 128(%rsp)
	je	.L215
.L275:
	movq	96(%rsp), %rdi
	leaq	112(%rsp), %rax
	movb	$0, 128(%rsp)
	cmpq	%rax, %rdi
	je	.L215
	movq	112(%rsp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	jmp	.L215
	.p2align 4,,10
	.p2align 3
.L218:
	movq	24(%rsp), %rcx
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L219
	.p2align 4,,10
	.p2align 3
.L222:
	movq	32(%rsp), %rcx
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L223
	.p2align 4,,10
	.p2align 3
.L278:
	movq	(%rbx), %rax
	movq	%rbx, %rdi
	movq	$0, 8(%rbx)
	call	*16(%rax)
	movq	(%rbx), %rax
	movq	%rbx, %rdi
	call	*24(%rax)
	jmp	.L221
	.p2align 4,,10
	.p2align 3
.L276:
	movq	0(%rbp), %rax
	movq	%rbp, %rdi
	movq	$0, 8(%rbp)
	call	*16(%rax)
	movq	0(%rbp), %rax
	movq	%rbp, %rdi
	call	*24(%rax)
	jmp	.L217
	.p2align 4,,10
	.p2align 3
.L183:
	movq	24(%rsp), %rax
	lock addl	$1, (%rax)
	cmpb	$0, __libc_single_threaded(%rip)
	movq	%r13, 48(%rsp)
	movq	%rbx, 56(%rsp)
	jne	.L184
	lock addl	$1, 8(%rbx)
	jmp	.L186
	.p2align 4,,10
	.p2align 3
.L190:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L191
	.p2align 4,,10
	.p2align 3
.L196:
	movl	$-1, %eax
	lock xaddl	%eax, (%rcx)
	jmp	.L197
	.p2align 4,,10
	.p2align 3
.L280:
	movq	(%rdi), %rax
	movq	%rdi, 40(%rsp)
	movq	$0, 8(%rdi)
	call	*16(%rax)
	movq	40(%rsp), %rdi
	movq	(%rdi), %rax
	call	*24(%rax)
	jmp	.L188
	.p2align 4,,10
	.p2align 3
.L282:
	movq	(%rdi), %rax
	movq	%rdi, 40(%rsp)
	movq	$0, 8(%rdi)
	call	*16(%rax)
	movq	40(%rsp), %rdi
	movq	(%rdi), %rax
	call	*24(%rax)
	jmp	.L194
	.p2align 4,,10
	.p2align 3
.L277:
	movq	%rbp, %rdi
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L217
	.p2align 4,,10
	.p2align 3
.L279:
	movq	%rbx, %rdi
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L221
	.p2align 4,,10
	.p2align 3
.L281:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L188
	.p2align 4,,10
	.p2align 3
.L283:
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE24_M_release_last_use_coldEv
	jmp	.L194
.L234:
	movq	%rax, %r13
	jmp	.L225
.L239:
	movq	%rax, %rbp
	jmp	.L180
.L238:
	movq	%rax, %rbp
	jmp	.L179
.L233:
	movq	%rax, %r13
	jmp	.L231
.L237:
	movq	%rax, %rbx
	jmp	.L174
.L232:
	movq	%rax, %rbx
	jmp	.L175
.L235:
	movq	%rax, %r13
	jmp	.L228
.L236:
	movq	%rax, %r13
	jmp	.L229
	.section	.gcc_except_table
.LLSDA5735:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5735-.LLSDACSB5735
.LLSDACSB5735:
	.uleb128 .LEHB37-.LFB5735
	.uleb128 .LEHE37-.LEHB37
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB38-.LFB5735
	.uleb128 .LEHE38-.LEHB38
	.uleb128 .L232-.LFB5735
	.uleb128 0
	.uleb128 .LEHB39-.LFB5735
	.uleb128 .LEHE39-.LEHB39
	.uleb128 .L237-.LFB5735
	.uleb128 0
	.uleb128 .LEHB40-.LFB5735
	.uleb128 .LEHE40-.LEHB40
	.uleb128 .L239-.LFB5735
	.uleb128 0
	.uleb128 .LEHB41-.LFB5735
	.uleb128 .LEHE41-.LEHB41
	.uleb128 .L238-.LFB5735
	.uleb128 0
	.uleb128 .LEHB42-.LFB5735
	.uleb128 .LEHE42-.LEHB42
	.uleb128 .L233-.LFB5735
	.uleb128 0
	.uleb128 .LEHB43-.LFB5735
	.uleb128 .LEHE43-.LEHB43
	.uleb128 .L235-.LFB5735
	.uleb128 0
	.uleb128 .LEHB44-.LFB5735
	.uleb128 .LEHE44-.LEHB44
	.uleb128 .L236-.LFB5735
	.uleb128 0
	.uleb128 .LEHB45-.LFB5735
	.uleb128 .LEHE45-.LEHB45
	.uleb128 .L239-.LFB5735
	.uleb128 0
	.uleb128 .LEHB46-.LFB5735
	.uleb128 .LEHE46-.LEHB46
	.uleb128 .L234-.LFB5735
	.uleb128 0
.LLSDACSE5735:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5735
	.type	_Z14loadPlayerDataR8halvoria.cold, @function
_Z14loadPlayerDataR8halvoria.cold:
.LFSB5735:
.L225:
	.cfi_def_cfa_offset 384
	.cfi_offset 3, -56
	.cfi_offset 6, -48
	.cfi_offset 12, -40
	.cfi_offset 13, -32
	.cfi_offset 14, -24
	.cfi_offset 15, -16
	movq	56(%rsp), %rdi
	testq	%rdi, %rdi
	je	.L226
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
.L226:
	movq	152(%rsp), %rdi
	testq	%rdi, %rdi
	je	.L228
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
.L228:
	cmpb	$0, 128(%rsp)
	je	.L231
	movq	%r12, %rdi
	movb	$0, 128(%rsp)
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L231:
	movq	%rbp, %rdi
	movq	%r13, %rbp
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
.L180:
	movq	%rbx, %rdi
	movq	%rbp, %rbx
	call	_ZNSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE10_M_releaseEv
	jmp	.L175
.L179:
	leaq	144(%rsp), %rdi
	call	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED1Ev
	jmp	.L180
.L174:
	leaq	144(%rsp), %rdi
	call	_ZNSt15__allocated_ptrISaISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EEEED1Ev
.L175:
	movq	16(%rsp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
.LEHB47:
	call	_Unwind_Resume@PLT
.LEHE47:
.L229:
	movq	%r14, %rdi
	call	_ZN13TiXmlDocumentD1Ev
	jmp	.L228
	.cfi_endproc
.LFE5735:
	.section	.gcc_except_table
.LLSDAC5735:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5735-.LLSDACSBC5735
.LLSDACSBC5735:
	.uleb128 .LEHB47-.LCOLDB17
	.uleb128 .LEHE47-.LEHB47
	.uleb128 0
	.uleb128 0
.LLSDACSEC5735:
	.section	.text.unlikely
	.text
	.size	_Z14loadPlayerDataR8halvoria, .-_Z14loadPlayerDataR8halvoria
	.section	.text.unlikely
	.size	_Z14loadPlayerDataR8halvoria.cold, .-_Z14loadPlayerDataR8halvoria.cold
.LCOLDE17:
	.text
.LHOTE17:
	.section	.text.startup,"ax",@progbits
	.p2align 4
	.type	_GLOBAL__sub_I__Z17preparePlayerFilev, @function
_GLOBAL__sub_I__Z17preparePlayerFilev:
.LFB6750:
	.cfi_startproc
	pushq	%r13
	.cfi_def_cfa_offset 16
	.cfi_offset 13, -16
	pushq	%r12
	.cfi_def_cfa_offset 24
	.cfi_offset 12, -24
	pushq	%rbp
	.cfi_def_cfa_offset 32
	.cfi_offset 6, -32
	leaq	_ZStL8__ioinit(%rip), %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 40
	.cfi_offset 3, -40
	movq	%rbp, %rdi
	leaq	__dso_handle(%rip), %rbx
	subq	$40, %rsp
	.cfi_def_cfa_offset 80
	call	_ZNSt8ios_base4InitC1Ev@PLT
	movq	%rbx, %rdx
	movq	%rbp, %rsi
	leaq	16(%rsp), %r12
	movq	_ZNSt8ios_base4InitD1Ev@GOTPCREL(%rip), %rdi
	leaq	15(%rsp), %r13
	leaq	_ZN12_GLOBAL__N_1L16askingRateLevelsE(%rip), %rbp
	call	__cxa_atexit@PLT
	movq	%r13, %rcx
	movq	%r12, %rsi
	movq	%rbp, %rdi
	movq	.LC18(%rip), %rax
	movl	$3, %edx
	movl	$70, 24(%rsp)
	movq	%rax, 16(%rsp)
	call	_ZNSt6vectorIiSaIiEEC1ESt16initializer_listIiERKS0_
	movq	%rbp, %rsi
	leaq	_ZNSt6vectorIiSaIiEED1Ev(%rip), %rbp
	movq	%rbx, %rdx
	movq	%rbp, %rdi
	call	__cxa_atexit@PLT
	movq	%r12, %rsi
	movq	%r13, %rcx
	movl	$1, %edx
	leaq	_ZN12_GLOBAL__N_1L18answeredRateLevelsE(%rip), %r12
	movl	$1000, 16(%rsp)
	movq	%r12, %rdi
	call	_ZNSt6vectorIiSaIiEEC1ESt16initializer_listIiERKS0_
	addq	$40, %rsp
	.cfi_def_cfa_offset 40
	movq	%rbx, %rdx
	movq	%r12, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 32
	movq	%rbp, %rdi
	popq	%rbp
	.cfi_def_cfa_offset 24
	popq	%r12
	.cfi_def_cfa_offset 16
	popq	%r13
	.cfi_def_cfa_offset 8
	jmp	__cxa_atexit@PLT
	.cfi_endproc
.LFE6750:
	.size	_GLOBAL__sub_I__Z17preparePlayerFilev, .-_GLOBAL__sub_I__Z17preparePlayerFilev
	.section	.init_array,"aw"
	.align 8
	.quad	_GLOBAL__sub_I__Z17preparePlayerFilev
	.weak	_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE
	.section	.rodata._ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE,"aG",@progbits,_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 32
	.type	_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE, 47
_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE:
	.string	"St11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE"
	.weak	_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE
	.section	.data.rel.ro._ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE,"awG",@progbits,_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 8
	.type	_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE, 16
_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE:
	.quad	_ZTVN10__cxxabiv117__class_type_infoE+16
	.quad	_ZTSSt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE
	.weak	_ZTSSt19_Sp_make_shared_tag
	.section	.rodata._ZTSSt19_Sp_make_shared_tag,"aG",@progbits,_ZTSSt19_Sp_make_shared_tag,comdat
	.align 16
	.type	_ZTSSt19_Sp_make_shared_tag, @object
	.size	_ZTSSt19_Sp_make_shared_tag, 24
_ZTSSt19_Sp_make_shared_tag:
	.string	"St19_Sp_make_shared_tag"
	.weak	_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE
	.section	.rodata._ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE,"aG",@progbits,_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 32
	.type	_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE, 52
_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE:
	.string	"St16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE"
	.weak	_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE
	.section	.data.rel.ro._ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE,"awG",@progbits,_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 8
	.type	_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE, 24
_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE:
	.quad	_ZTVN10__cxxabiv120__si_class_type_infoE+16
	.quad	_ZTSSt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE
	.quad	_ZTISt11_Mutex_baseILN9__gnu_cxx12_Lock_policyE2EE
	.weak	_ZTSSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE
	.section	.rodata._ZTSSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE,"aG",@progbits,_ZTSSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 32
	.type	_ZTSSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTSSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE, 77
_ZTSSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE:
	.string	"St23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE"
	.weak	_ZTISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE
	.section	.data.rel.ro._ZTISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE,"awG",@progbits,_ZTISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 8
	.type	_ZTISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE, 24
_ZTISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE:
	.quad	_ZTVN10__cxxabiv120__si_class_type_infoE+16
	.quad	_ZTSSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE
	.quad	_ZTISt16_Sp_counted_baseILN9__gnu_cxx12_Lock_policyE2EE
	.weak	_ZTVSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE
	.section	.data.rel.ro.local._ZTVSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE,"awG",@progbits,_ZTVSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE,comdat
	.align 8
	.type	_ZTVSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE, @object
	.size	_ZTVSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE, 56
_ZTVSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE:
	.quad	0
	.quad	_ZTISt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE
	.quad	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED1Ev
	.quad	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EED0Ev
	.quad	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_disposeEv
	.quad	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE10_M_destroyEv
	.quad	_ZNSt23_Sp_counted_ptr_inplaceI11XmlSettingsSaIvELN9__gnu_cxx12_Lock_policyE2EE14_M_get_deleterERKSt9type_info
	.local	_ZN12_GLOBAL__N_1L18answeredRateLevelsE
	.comm	_ZN12_GLOBAL__N_1L18answeredRateLevelsE,24,16
	.local	_ZN12_GLOBAL__N_1L16askingRateLevelsE
	.comm	_ZN12_GLOBAL__N_1L16askingRateLevelsE,24,16
	.section	.data.rel.ro.local,"aw"
	.align 32
	.type	_ZN12_GLOBAL__N_1L12progressKeysE, @object
	.size	_ZN12_GLOBAL__N_1L12progressKeysE, 64
_ZN12_GLOBAL__N_1L12progressKeysE:
	.quad	.LC5
	.long	-1
	.zero	4
	.quad	.LC6
	.long	-1
	.zero	4
	.quad	.LC7
	.long	1
	.zero	4
	.quad	.LC8
	.long	-1
	.zero	4
	.weak	_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag
	.section	.rodata._ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag,"aG",@progbits,_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag,comdat
	.align 8
	.type	_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag, @gnu_unique_object
	.size	_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag, 16
_ZZNSt19_Sp_make_shared_tag5_S_tiEvE5__tag:
	.zero	16
	.local	_ZStL8__ioinit
	.comm	_ZStL8__ioinit,1,1
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC14:
	.long	1
	.long	1
	.align 8
.LC18:
	.long	30
	.long	50
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.hidden	__dso_handle
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
